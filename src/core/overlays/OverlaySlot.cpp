/*
 * Keeps one overlay on the pop-up stack and closes it by a lifetime or an optional delay. clear()
 * just asks the stack for the removal; onRemoved() resets the slot, whoever caused it.
 */
#include "core/overlays/OverlaySlot.h"

namespace orvelin {

OverlaySlot::OverlaySlot(PopUpStack &popUps, Timer::Duration lifetime)
    : m_popUps(popUps)
    , m_lifetime(Timer::SingleShot, lifetime, [this] {
        clear();
        emit timedOut();
    })
{
    connect(&popUps, &PopUpStack::removed, this, &OverlaySlot::onRemoved);
}

OverlaySlot::~OverlaySlot()
{
    // Cuts the slot's own signals, so the clear() below no longer reaches listeners through
    // emptied().
    disconnect();
    clear();
}

void OverlaySlot::clear()
{
    if (m_overlay)
        m_popUps.remove(m_overlay);
}

void OverlaySlot::bringToFront()
{
    if (m_overlay)
        m_popUps.bringToFront(m_overlay);
}

void OverlaySlot::closeAfter(Timer::Duration delay)
{
    m_closeTimer.setInterval(std::max(delay, 0ms));
    restartClosing();
}

void OverlaySlot::restartClosing()
{
    if (m_overlay && m_closeTimer.interval() > 0ms)
        m_closeTimer.start();
}

void OverlaySlot::adopt(QWidget *overlay, Modality modality)
{
    clear();
    m_overlay = overlay;
    // A delay set for the previous overlay must not carry over to this one.
    m_closeTimer.setInterval(0ms);
    m_lifetime.start();
    m_popUps.add(overlay, modality);
}

void OverlaySlot::onRemoved(const QWidget *popUp)
{
    if (popUp != m_overlay)
        return;
    m_overlay.clear();
    m_lifetime.stop();
    m_closeTimer.stop();
    emit emptied();
}

} // namespace orvelin
