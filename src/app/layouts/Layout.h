#pragma once

#include "app/commands/UserCommand.h"
#include "channels/ChannelSelectedEvent.h"
#include "guide/GuideContext.h"

#include <QObject>
#include <QStringList>

class QWidget;

namespace orvelin {

class ChannelBar;
class ChannelListScreen;
class FullScreenGuide;
class Guide;
class GuidePanel;
class LocalSettings;
class PlaybackCommands;
class PlaybackState;
class VideoView;

/// The screens that make up one interface style, and what each request means there. The main
/// controller has one for the whole run. A request for a screen that does not exist yet does
/// nothing. What only some styles have is a role that the layout hands out, or null where it lacks
/// it.
///
/// It is made before the other screens. What it decides for them, such as where the focus goes, it
/// raises as a signal for the main controller to pass on.
class Layout : public QObject
{
    Q_OBJECT

public:
    /// What a layout gives orders to: all that its guide works with, the picture and the user's
    /// settings.
    struct Parts
    {
        GuideContext guide;
        VideoView &playerView;
        /// For the channel model and the channel screens that the layout makes, which keep the
        /// profile in use here. The layout itself writes nothing in it.
        PlayerSettingsVO &channelSettings;
        LocalSettings &localSettings;
    };

    // Start-up

    /// Ends in channelsInitialized().
    virtual void loadChannels() = 0;
    /// Brings the guide up on this channel. epgInitialized() follows, and then screensLoaded(); a
    /// guide panel is told onGuideInitialized() between the two.
    virtual void showStartChannel(int channelID) = 0;
    /// Whether the guide and whatever stands beside it have come up completely.
    virtual bool isLoaded() const = 0;
    virtual void onCorePlayerLoaded() = 0;

    // The roles

    virtual ChannelBar *channelBar() { return nullptr; }
    virtual GuidePanel *guidePanel() { return nullptr; }
    virtual FullScreenGuide *fullScreenGuide() { return nullptr; }
    /// The channel bar's widget, null where there is none yet or none at all.
    QWidget *channelBarWidget();
    /// The guide panel's, likewise.
    QWidget *guidePanelWidget();
    /// Whether the guide is on screen, in whichever form the layout has it.
    bool isGuideShown() const;
    /// Whether the channel bar is; false where there is none.
    bool isChannelBarShown();

    // The screens

    virtual Guide *guide() const = 0;
    virtual ChannelListScreen *createChannelList() = 0;

    /// Shows the guide, or hides it if it may close.
    virtual void toggleChannelForm() = 0;
    virtual void showPanels(bool show) = 0;
    /// Brings the panels up; true if they were there already, so that the arrow may move in them.
    bool onArrowKey();
    /// The guide may close only while something plays.
    virtual void itemIsPlaying() = 0;
    virtual void onPlaybackStopped() = 0;

    virtual void resizeScreens() = 0;
    /// Puts the focus where keys belong while no window is open.
    virtual void focusGuide() = 0;
    /// After the user's settings have been put into force.
    virtual void applySettings() = 0;
    virtual void languageChange();

    // Channels

    /// Plays the chosen channel live.
    virtual void playChannel(const ChannelSelectedEvent &channel) = 0;
    /// The number typed on the picture: two digits, or a first one from 1 to 9 that no second
    /// digit followed.
    virtual void playTypedChannel(int number) = 0;
    virtual void clickNextChannel(bool up) = 0;
    /// Plays the selected channel live.
    virtual void clickCurrentChannel_() = 0;

    // The selected channel's audio languages, counted from 0. The channel model holds the choice
    // unless the guide has a selector for it.

    virtual int getAudioLangCount() const;
    virtual QStringList getChanAudioLangList() const;
    virtual int getSelectedAudLangNdx() const;
    virtual void setSelectedAudLangNdx(int index);
    virtual void updateAudLangSelection(int channelID);

    // The guide's display of the stream's buffer

    /// The player shows where the stream stands: the web guide shows its box of stream
    /// information, the full-screen guide as the user's buffer-information setting says.
    virtual void setShowStreamDelay() = 0;

signals:
    void channelsInitialized();
    /// The channels could not be loaded; the user has been told.
    void channelsFailed();
    void epgInitialized();
    void screensLoaded();
    /// In a page of the runtime that runs only there, the layout ends the loading itself once the
    /// panels are up: key commands are to be accepted from now on, the splash is to go, and a
    /// window that waits is to have the focus.
    void readyForKeys();

    /// The guide has a new playing item, which is to be played.
    void playItem();
    /// The screen on top is to have the focus.
    void focusWanted();

    /// The user has given a command by a button of the layout's own screens.
    void commandGiven(const orvelin::CommandCall &call);

protected:
    explicit Layout(const Parts &parts)
        : m_parts(parts)
    {}

    /// Wires what both guides have in common.
    void adoptGuide(Guide *guide);

    const CoreContext &core() const { return m_parts.guide.core; }
    PlaybackCommands &playerCommands() const { return m_parts.guide.playerCommands; }
    const PlaybackState &playerState() const { return m_parts.guide.playerState; }
    VideoView &playerView() const { return m_parts.playerView; }
    ControlChannels &channels() const { return m_parts.guide.channels; }
    /// Read only: the settings are written by their owner.
    const PlayerSettingsVO &settings() const { return m_parts.guide.playerSettings; }
    const UserInfoVO &user() const { return m_parts.guide.userInfo; }

    Parts m_parts;
};

} // namespace orvelin
