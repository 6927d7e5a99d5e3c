#pragma once

#include "channels/ChannelSelectedEvent.h"
#include "platform/ui/Key.h"

#include <QObject>
#include <QStringList>

class QWidget;

namespace orvelin {

class ChannelListScreen;
class Guide;
class MirnakMenu;

/// The screens that make up one interface style, and what each request means there. The main
/// controller has one for the whole run. A request for a screen that does not exist yet, or that
/// this layout does not have, does nothing.
class Layout : public QObject
{
    Q_OBJECT

public:
    // Start-up

    /// Ends in channelsInitialized().
    virtual void loadChannels() = 0;
    /// Brings the guide up on this channel. epgInitialized() follows, and after
    /// onGuideInitialized() comes screensLoaded().
    virtual void showStartChannel(int channelID) = 0;
    virtual void onGuideInitialized() {}
    /// Whether the guide and whatever stands beside it have come up completely.
    virtual bool isLoaded() const = 0;
    virtual void onCorePlayerLoaded() = 0;
    virtual void onUserChanged() {}

    // The screens

    virtual Guide *guide() const = 0;
    /// The web layout's channel bar, else null.
    virtual QWidget *channelBar() const { return nullptr; }
    /// The guide, if it stands beside the video instead of covering it.
    virtual QWidget *sidePanel() const { return nullptr; }
    /// What the bar and the side panel leave free at the right edge.
    virtual int edgeGap() const { return 0; }
    virtual ChannelListScreen *createChannelList() = 0;
    /// The channel on which the list opens; -1 for the selected one.
    virtual int channelForList() const { return -1; }

    /// Shows the guide, or hides it if it may close.
    virtual void toggleChannelForm() = 0;
    virtual void showPanels(bool show) = 0;
    virtual void showChannelPanel() {}
    virtual void closeChannelPanel() {}
    /// Brings the panels up; true if they were there already, so that the arrow may move in them.
    bool onArrowKey();
    /// The guide may close only while something plays.
    virtual void itemIsPlaying() = 0;
    virtual void onPlaybackStopped() = 0;
    /// A programme has been chosen and is about to load.
    virtual void beforePlay() {}

    virtual void resizeScreens() = 0;
    /// Puts the focus where keys belong while no window is open.
    virtual void focusGuide() = 0;
    /// After the user's settings have been put into force.
    virtual void applySettings() = 0;
    virtual void languageChange();

    // Channels

    /// Plays the chosen channel live.
    virtual void playChannel(const ChannelSelectedEvent &channel) = 0;
    /// Two keys typed on the picture, the first a digit from 1 to 9.
    virtual void playTypedChannel(int firstDigit, Key secondKey) = 0;
    virtual void clickNextChannel(bool up) = 0;
    /// Shows the first channel of the bar's next group.
    virtual void clickNextGroup_(bool /*back*/) {}
    /// Plays the selected channel live.
    virtual void clickCurrentChannel_() = 0;
    /// False for a group that the bar does not have.
    virtual bool setChannelGroup_(int /*group*/, bool /*clickFirst*/) { return false; }
    virtual void onChannelOrderDropped() {}
    virtual void syncPlayingItemWithEpg(int /*channelID*/) {}
    virtual bool isEpgLoading() const { return false; }
    virtual bool isClickChannelInProgress() const { return false; }

    // Moving in the guide from outside. The full-screen guide takes these keys itself.

    virtual void playSelectedItem() {}
    virtual void selectNextItem(bool /*up*/) {}
    virtual void selectNextDate(bool /*back*/) {}
    virtual void selectCurrentDate() {}
    virtual void jumpOneWeek(bool /*back*/) {}
    virtual void showArchiveCalendar() {}
    virtual void selectNextNavigatorTab() {}
    virtual void showNextTab() {}

    // The selected channel's audio languages, counted from 0. The channel model holds the choice
    // unless the guide has a selector for it.

    virtual int getAudioLangCount() const;
    virtual QStringList getChanAudioLangList() const;
    virtual int getSelectedAudLangNdx() const;
    virtual void setSelectedAudLangNdx(int index);
    virtual void updateAudLangSelection(int channelID);

    // The guide's display of the stream's buffer

    virtual void setShowStreamDelay(bool show) = 0;
    virtual void toggleBufferInfo() {}

signals:
    void channelsInitialized();
    void epgInitialized();
    void screensLoaded();

protected:
    explicit Layout(MirnakMenu &menu)
        : m_menu(menu)
    {}

    /// Wires what both guides have in common.
    void adoptGuide(Guide *guide);

    MirnakMenu &m_menu;
};

} // namespace orvelin
