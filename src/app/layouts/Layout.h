#pragma once

#include "channels/ChannelSelectedEvent.h"
#include "platform/ui/Key.h"

#include <QObject>
#include <QStringList>

class QWidget;

namespace orvelin {

class ChannelBar;
class ChannelListScreen;
class FullScreenGuide;
class Guide;
class GuidePanel;
class MirnakMenu;

/// The screens that make up one interface style, and what each request means there. The main
/// controller has one for the whole run. A request for a screen that does not exist yet does
/// nothing. What only some styles have is a role that the layout hands out, or null where it lacks
/// it.
class Layout : public QObject
{
    Q_OBJECT

public:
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
    /// Two keys typed on the picture, the first a digit from 1 to 9.
    virtual void playTypedChannel(int firstDigit, Key secondKey) = 0;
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

    virtual void setShowStreamDelay(bool show) = 0;

signals:
    void channelsInitialized();
    void epgInitialized();
    void screensLoaded();
    /// The layout has ended the loading itself: key commands are to be accepted from now on.
    void readyForKeys();

protected:
    explicit Layout(MirnakMenu &menu)
        : m_menu(menu)
    {}

    /// Wires what both guides have in common.
    void adoptGuide(Guide *guide);

    MirnakMenu &m_menu;
};

} // namespace orvelin
