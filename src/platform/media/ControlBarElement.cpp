/*
 * Hides the bar with a single-shot timer. Switching auto-hide on starts the countdown, each
 * request to show the bar starts it again, and its end hides the bar unless the scrub bar is held.
 */
#include "platform/media/ControlBarElement.h"

#include "platform/media/ScrubBar.h"

#include <utility>

namespace orvelin {

ControlBarElement::ControlBarElement(ControlBarKind kind, const BarLook &look, MediaPlayer &player,
                                     const ChromeAssets &assets, QWidget *parent)
    : QWidget(parent)
    , m_bar(new ControlBar(kind, look, player, assets, this))
    , m_hideTimer(Timer::SingleShot, PlayerConfiguration().controlBarAutoHideTimeout,
                  [this] { onHideTimer(); })
{
    m_bar->show();
    resize(width(), sizeHint().height());
}

void ControlBarElement::setAutoHide(bool autoHide)
{
    if (std::exchange(m_autoHide, autoHide) == autoHide)
        return;
    if (autoHide) {
        m_hideTimer.start();
    } else {
        m_hideTimer.stop();
        // Since m_autoHide is already false here, this shows the bar without starting the timer
        // again.
        setBarVisible(true);
    }
}

void ControlBarElement::setBarVisible(bool visible)
{
    // Comes before the early return, so that a bar that already shows still gets its full time
    // again.
    if (visible && m_autoHide)
        m_hideTimer.start();
    if (visible == isBarVisible())
        return;
    m_bar->setVisible(visible);
    if (visible)
        emit barShown();
    else
        emit barHidden();
}

void ControlBarElement::reveal()
{
    if (m_autoHide)
        setBarVisible(true);
}

void ControlBarElement::onHideTimer()
{
    // A bar must not vanish in the middle of a drag, so the wait begins anew.
    if (m_bar->scrubBar().isHeld())
        m_hideTimer.start();
    else
        setBarVisible(false);
}

void ControlBarElement::resizeEvent(QResizeEvent *)
{
    m_bar->setGeometry(rect());
}

} // namespace orvelin
