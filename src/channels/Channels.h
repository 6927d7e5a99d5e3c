#pragma once

#include "channels/JexEvent.h"
#include "controls/ChannelButton.h"
#include "core/JexCanvas.h"

namespace orvelin {

class BarToolTips;
class Button;
class ChannelGroupsComboBox;
class ChannelPage;
class ChannelStepper;
class ClickProtocol;
class ControlChannels;
class PlayerSettingsVO;
class UserInfoVO;
struct CoreContext;

/// The channel bar of the web layout: one group of ten logos at a time, the group selector and the
/// command buttons. It is a modeless pop-up that starts hidden and is placed by its opener.
/// Whatever it is given must outlive it.
///
/// A click on a channel that is not selected selects it and raises firstClickEvent(); one on the
/// selected channel raises secondClickEvent(). After either the bar only remembers that there was
/// another click, until channelEventProcessed() is called.
class Channels final : public JexCanvas
{
    Q_OBJECT

public:
    Channels(const CoreContext &core, ControlChannels &channels, PlayerSettingsVO &playerSettings,
             const UserInfoVO &userInfo);

    /// Has the model load the line-up, unless nobody is logged in, not even a demo user.
    /// channelsInitializedEvent() ends it.
    void setParams();
    /// Selects the selected channel again; without one, channel 1.
    void refreshChannelButtons(bool showChannelNumber);

    /// Shows the bar and fades it in; channelPanelReady() ends it.
    void playReadyFade();
    /// Fades the bar up from wherever it stands; channelPanelVisible() ends it.
    void playShowFade();

    /// Whether the close button is enabled; at first it is not.
    bool canCloseForm() const;
    void setCanCloseForm(bool canClose);

    /// Null when there is none. Do not keep it.
    const ChannelButton *selectedChannelButton() const;
    QString getSelectedChannelAudioLangInfo() const;

    /// Counted from 1; 0 while no group is shown.
    int shownGroup() const;
    /// False, and no change, for a group that the selector does not offer.
    bool setChanGroup(int group);
    /// Selects the channel and shows its group, without a click.
    void selectChannel_(int channelID);

    /// Falls back on the first active channel. The click is marked `initial`.
    void selectChannelOnStartup(int channelID);
    void clickChannel_(int channelID);
    void clickCurrentChannel_();
    /// Falls back on the group's first channel that can be chosen. With `deselectFirst` the click
    /// is a first one even on the selected channel.
    void clickSelectedGroupChannel(int position, bool deselectFirst = false);
    /// Clicks the first channel of the next group, also while the last click is unanswered.
    void clickNextGroup_(bool back = false);
    /// Selects the next channel at once, and clicks it when no further step follows for 300 ms.
    void clickNextChannel(bool back = false);
    /// The answer to a click event.
    void channelEventProcessed();

    /// Its open list closes when the bar is hidden.
    ChannelGroupsComboBox *ddlGroups() const { return m_ddlGroups; }

signals:
    void firstClickEvent(const orvelin::JexEvent &event);
    void secondClickEvent(const orvelin::JexEvent &event);
    void disabledChannelClicked(const orvelin::ChannelButton &channel);

    void closeChannels();
    void showChannelListScreen();
    void showHelpScreen();
    void showMenu();
    void showUserPanel();
    /// No control of the bar raises these two.
    void showLogin();
    void showAboutScreen();

    void channelsInitializedEvent();
    void channelPanelReady();
    void channelPanelVisible();

private:
    void layOut();
    Button *addCommand(Button *button, const char *toolTipKey, void (Channels::*command)());
    void onFreshLineUp();
    void onNewOrder();
    void rebuild();
    void withdrawUnusableShortcuts();
    void showPage(int group);
    void showGroup(int group);
    void showSelectedGroup();
    void onLogoClicked(ChannelButton channel, bool twice);

    const CoreContext &m_core;
    ControlChannels &m_channels;
    PlayerSettingsVO &m_playerSettings;
    const UserInfoVO &m_userInfo;

    ClickProtocol *m_clicks;
    ChannelStepper *m_stepper;
    BarToolTips *m_toolTips;
    ChannelGroupsComboBox *m_ddlGroups;
    ChannelPage *m_page;
    Button *m_btnClose;
    bool m_showChannelNumber = true;
};

} // namespace orvelin
