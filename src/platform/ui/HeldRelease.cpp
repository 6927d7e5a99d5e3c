/*
 * Keeps at most one key release pending: a matching press cancels it, and otherwise it runs when
 * the timer fires or the next key event comes in.
 */
#include "platform/ui/HeldRelease.h"

#include <QKeyEvent>

namespace orvelin {

bool HeldRelease::takeTwin(const QKeyEvent &event)
{
    // The time stamps are unsigned, so a press stamped before the release gives a huge difference
    // and is no twin.
    const bool twin = m_deliver && event.type() == QEvent::KeyPress
                      && event.nativeScanCode() == m_scanCode
                      && event.timestamp() - m_timestamp <= 1;
    if (!twin) {
        deliver();
        return false;
    }
    m_deliver = nullptr;
    m_timer.stop();
    return true;
}

bool HeldRelease::hold(const QKeyEvent &release, std::function<void()> deliver)
{
    if (release.nativeScanCode() == 0)
        return false;
    this->deliver();
    m_deliver = std::move(deliver);
    m_scanCode = release.nativeScanCode();
    m_timestamp = release.timestamp();
    m_timer.start();
    return true;
}

void HeldRelease::deliver()
{
    m_timer.stop();
    // Taken first: what it runs may bring the next key.
    if (const std::function<void()> held = std::exchange(m_deliver, nullptr))
        held();
}

} // namespace orvelin
