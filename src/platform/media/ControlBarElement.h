#pragma once

#include "platform/base/Timer.h"
#include "platform/media/ControlBar.h"

namespace orvelin {

/// Carries a control bar and hides it while the user leaves it alone. The element keeps its size
/// and its own visibility whether or not the bar shows.
class ControlBarElement final : public QWidget
{
    Q_OBJECT

public:
    ControlBarElement(ControlBarKind kind, const BarLook &look, MediaPlayer &player,
                      const ChromeAssets &assets, QWidget *parent = nullptr);

    ControlBar &bar() const { return *m_bar; }

    bool autoHide() const { return m_autoHide; }
    /// Switching it off shows the bar.
    void setAutoHide(bool autoHide);
    void setAutoHideTimeout(Timer::Duration timeout) { m_hideTimer.setInterval(timeout); }

    bool isBarVisible() const { return !m_bar->isHidden(); }
    /// Showing starts the time-out afresh.
    void setBarVisible(bool visible);
    /// To be called when the pointer moves: shows a bar that auto-hide has hidden.
    void reveal();

    QSize sizeHint() const override { return m_bar->sizeHint(); }

signals:
    void barHidden();
    void barShown();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void onHideTimer();

    ControlBar *m_bar;
    Timer m_hideTimer;
    bool m_autoHide = false;
};

} // namespace orvelin
