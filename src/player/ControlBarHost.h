#pragma once

#include "platform/media/ControlBarElement.h"
#include "platform/media/MediaStates.h"

namespace orvelin {

class PlaybackContext;

/// Holds the control bar, if there is one, and the rules for when it shows. The host itself is
/// hidden while nothing plays; within it the bar comes and goes. While the bar is hidden the host
/// takes no room, so that nothing stands over the picture, which Qt would paint with each frame;
/// the pointer then meets what lies beneath, as it would through the host.
class ControlBarHost final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int POSITION_OVER_OFFSET = 20;
    static constexpr int MAX_OVER_WIDTH = 400;
    static constexpr int MAX_OVER_WIDTH_SMARTPHONE = 550;
    static constexpr int MAX_OVER_WIDTH_TABLET = 600;

    ControlBarHost(PlaybackContext &context, const ChromeAssets &assets, QWidget *parent);

    /// Makes the first bar, unless the configuration wants none.
    void createBar();
    /// Replaces the bar with one of the configured kind and the present scale.
    void recreateBar();

    // Each is null while there is no such thing.
    ControlBarElement *element() const { return m_element; }
    ControlBar *fullBar() const;
    ScrubBar *scrubBar() const;
    /// Null while there is no bar.
    ControlBar *bar() const { return m_element ? &m_element->bar() : nullptr; }

    int barHeight() const;
    /// The height that the video must leave free.
    int dockedHeight() const { return m_stacked ? barHeight() : 0; }
    void placeOn(QSize stage);

    void showControlBar(bool show = true, bool pin = false);
    void setControlBarVisibility(bool visible, bool direct);
    bool isControlBarVisible() const;
    void setBarVisible(bool visible);
    void adjustForMobile();
    void onFullScreen(bool fullScreen);

signals:
    void requested(orvelin::ControlBar::Control control);
    void trackClicked(double fraction);
    void scrubberEnd(double fraction);
    void barVisibilityChanged(bool visible);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    ControlBarKind kind() const;
    bool isDesktopKind() const;
    void makeElement();
    void place();
    void chooseLayout();
    void onSetAutoHide(PlayState state);
    void onHover(bool over);

    PlaybackContext &m_context;
    const ChromeAssets &m_assets;
    ControlBarElement *m_element = nullptr;
    QSize m_stage;
    bool m_stacked = false;
};

} // namespace orvelin
