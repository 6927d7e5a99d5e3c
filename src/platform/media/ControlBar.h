#pragma once

#include "platform/media/BarLook.h"
#include "platform/media/ChromeAssets.h"

#include <QWidget>

#include <map>
#include <set>

namespace orvelin {

class BarButton;
class BarSlider;
class MediaPlayer;
class ScrubBar;
class TimeDisplay;

/// The row of controls over the video: the full one, or the compact one of the tablet and
/// smartphone kinds. It plays, pauses and sets the volume itself; for the rest it raises requests,
/// and so it does for its play button while nothing is loaded, which it cannot play. Where room is
/// short, the controls that matter least are left out.
///
/// It is painted from a picture of it, drawn again when something on it changes; what changes a
/// control's look other than through an event, such as its icon, goes through
/// `PaintCache::update()`.
class ControlBar final : public QWidget
{
    Q_OBJECT

public:
    enum class Control {
        PlayPause,
        JumpBack1m,
        JumpBack10s,
        JumpForward30s,
        JumpForward3m,
        Rewind,
        FForward,
        Mute,
        ScaleMode,
        AudioLang,
        SdMode,
        InfoControl,
        Bookmark,
        PostToFb,
        HelpScreen,
        ForcedFit,
        FullScreen,
    };
    Q_ENUM(Control)

    /// The player must outlive the bar.
    ControlBar(ControlBarKind kind, const BarLook &look, MediaPlayer &player,
               const ChromeAssets &assets, QWidget *parent = nullptr);

    bool isFullBar() const { return m_full; }
    ScrubBar &scrubBar() const { return *m_scrubBar; }
    TimeDisplay &timeDisplay() const { return *m_timeDisplay; }
    /// Null for a control that this kind of bar does not have.
    BarButton *button(Control control) const;
    /// Where the empty stretch after the times ends.
    int rightSpacerX() const;

    /// The social post, rewind and fast forward are left out until they are offered.
    void setOffered(Control control, bool offered);
    /// 1 is 4:3, 2 is 16:9, 3 zoom and 4 stretch.
    void showScaleMode(int index);
    /// The index counts from 1.
    void showAudioLang(int index, bool hasChoice, const QStringList &labels);
    /// 1 is SD and 2 HD; 0 says that the channel has one quality only.
    void showSdMode(int mode);
    /// Leaves the volume to the device's own keys.
    void adjustForMobile();
    /// Until media loads again: the play button, times of 0 and no live mark, which is also how a
    /// bar made without media begins.
    void showNothingLoaded();
    /// A new programme loads: until its stream has a position, the times are `position` and the
    /// player's duration, without the live mark, and the button offers to play.
    void showLoading(double position);

    QSize sizeHint() const override;

signals:
    void requested(orvelin::ControlBar::Control control);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createButtons(ControlBarKind kind);
    void onClicked(Control control);
    void setIndicator(Control control, const QString &text, bool enabled);
    void showTimes(double position, double duration);
    void followPlayState();
    /// Whether the button offers to pause: only for media that has played since it loaded.
    bool offersPause() const;
    void followTime();
    void followVolume();
    std::set<Control> controlsThatFit() const;
    void arrange();

    BarLook m_look;
    MediaPlayer &m_player;
    ChromeAssets m_assets;
    bool m_full;
    ScrubBar *m_scrubBar;
    TimeDisplay *m_timeDisplay;
    BarSlider *m_volumeSlider;
    std::map<Control, BarButton *> m_buttons;
    std::set<Control> m_withheld{Control::Rewind, Control::FForward, Control::PostToFb};
    bool m_nothingLoaded;
    bool m_played;
};

} // namespace orvelin
