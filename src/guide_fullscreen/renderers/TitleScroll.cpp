/*
 * Turns the time since a title was first painted into a sideways shift, and has the timer ask for
 * the next painting.
 */
#include "guide_fullscreen/renderers/TitleScroll.h"

#include <QWidget>

namespace orvelin {

namespace {

constexpr auto kTimePerPixel = 10ms;
constexpr auto kRestAtEitherEnd = 1200ms;
constexpr auto kFrame = 20ms;
constexpr int kOvershoot = 10;

} // namespace

TitleScroll::TitleScroll(QWidget *viewport)
    : m_nextFrame(Timer::SingleShot, kFrame, [this, viewport] { viewport->update(m_field); })
{}

qreal TitleScroll::position(int row, const QString &title, const QRect &field, int excess)
{
    if (row != m_row || title != m_title) {
        m_row = row;
        m_title = title;
        m_began = Clock::uptime();
    }
    m_field = field;

    const int distance = excess + kOvershoot;
    const Clock::Duration travel = distance * kTimePerPixel;
    const Clock::Duration cycle = travel + 2 * kRestAtEitherEnd;
    // An excess of 40 gives a distance of 50, a travel of 500 ms and a cycle of 2900 ms. The value
    // runs from -1200 to 1700: below 0 the title rests at its start, from 500 on at its end, then
    // jumps back.
    const Clock::Duration moved = (Clock::uptime() - m_began) % cycle - kRestAtEitherEnd;
    if (moved < 0ms) {
        m_nextFrame.start(-moved);
        return 0;
    }
    if (moved >= travel) {
        m_nextFrame.start(travel + kRestAtEitherEnd - moved);
        return distance;
    }
    m_nextFrame.start(kFrame);
    return qreal(moved.count()) / qreal(kTimePerPixel.count());
}

} // namespace orvelin
