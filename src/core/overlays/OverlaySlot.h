#pragma once

#include "platform/base/Timer.h"
#include "platform/ui/PopUpStack.h"

#include <QPointer>

#include <functional>

namespace orvelin {

/// The place of an overlay of which there is at most one. The overlay leaves by itself after its
/// lifetime, and the slot is empty whoever removes it from the pop-up stack.
class OverlaySlot final : public QObject
{
    Q_OBJECT

public:
    OverlaySlot(PopUpStack &popUps, Timer::Duration lifetime);
    ~OverlaySlot() override;

    /// Null when empty.
    template <typename Overlay>
    Overlay *get() const
    {
        return qobject_cast<Overlay *>(m_overlay);
    }
    bool isEmpty() const { return !m_overlay; }

    /// Replaces what was there.
    template <typename Overlay>
    Overlay *fill(Overlay *overlay, Modality modality = Modality::Modeless)
    {
        adopt(overlay, modality);
        return overlay;
    }
    void clear();
    void bringToFront();

    /// Closes the overlay after `delay`, if that is above 0.
    void closeAfter(Timer::Duration delay);
    bool isClosing() const { return m_closeTimer.isActive(); }
    void holdClosing() { m_closeTimer.stop(); }
    /// Starts the wait of closeAfter() from its beginning.
    void restartClosing();

signals:
    void emptied();
    /// The overlay has just been removed at the end of its lifetime.
    void timedOut();

private:
    void adopt(QWidget *overlay, Modality modality);
    void onRemoved(const QWidget *popUp);

    PopUpStack &m_popUps;
    QPointer<QWidget> m_overlay;
    Timer m_lifetime;
    Timer m_closeTimer{Timer::SingleShot, 0ms, [this] { clear(); }};
};

} // namespace orvelin
