#pragma once

#include "app/layouts/ChannelBar.h"
#include "app/layouts/GuidePanel.h"
#include "app/layouts/Layout.h"
#include "controls/ChannelButton.h"
#include "platform/base/Timer.h"

#include <QPointer>

namespace orvelin {

class Channels;
class EPG;
struct JexEvent;

/// For mouse and keyboard: the channel bar along the top and the guide panel at the right, with the
/// picture in what they leave free. The two are shown and hidden together.
///
/// They come up in turn. The bar fades in and clicks the start channel; then the panel is made and
/// given that click; once it has its first day it fades in too.
class WebLayout final : public Layout, public ChannelBar, public GuidePanel
{
    Q_OBJECT

public:
    explicit WebLayout(const Parts &parts);

    void loadChannels() override;
    void showStartChannel(int channelID) override;
    bool isLoaded() const override;
    void onCorePlayerLoaded() override;

    ChannelBar *channelBar() override { return this; }
    GuidePanel *guidePanel() override { return this; }

    Guide *guide() const override;
    ChannelListScreen *createChannelList() override;

    void toggleChannelForm() override;
    void showPanels(bool show) override;
    void itemIsPlaying() override;
    void onPlaybackStopped() override;

    void resizeScreens() override;
    void focusGuide() override;
    void applySettings() override;

    void playChannel(const ChannelSelectedEvent &channel) override;
    void playTypedChannel(int number) override;
    void clickNextChannel(bool up) override;
    void clickCurrentChannel_() override;

    // The channel bar

    QWidget *barWidget() const override;
    void onUserChanged() override;
    void showChannelPanel() override;
    void closeChannelPanel() override;
    void clickNextGroup_(bool back) override;
    bool setChannelGroup_(int group, bool clickFirst) override;
    void onChannelOrderDropped() override;
    bool isClickChannelInProgress() const override { return m_clickChannelInProgress; }

    // The guide panel

    QWidget *panelWidget() const override;
    int edgeGap() const override;
    void onGuideInitialized() override;
    bool isEpgLoading() const override { return m_isEpgLoading; }
    void setTimeShiftOn(bool on) override;
    void syncPlayingItemWithEpg(int channelID) override;
    void playSelectedItem() override;
    void selectNextItem(bool up) override;
    void selectNextDate(bool back) override;
    void selectCurrentDate() override;
    void jumpOneWeek(bool back) override;
    void showArchiveCalendar() override;
    void selectNextNavigatorTab() override;
    void showNextTab() override;

    int getAudioLangCount() const override;
    QStringList getChanAudioLangList() const override;
    int getSelectedAudLangNdx() const override;
    void setSelectedAudLangNdx(int index) override;
    void updateAudLangSelection(int channelID) override;

    void setShowStreamDelay() override;

    /// Shows the guide of the channel at that place of that group, without playing it.
    void selectChannel_(int group, int position);

signals:
    /// The panels have moved or changed size; the screens are to fit around them.
    void panelsMoved();
    /// The panels are to be shown or hidden, and whatever is drawn over them fitted to that.
    void panelsToggleWanted();
    /// A channel that the user may not watch has been clicked.
    void disabledChannelClicked(const orvelin::ChannelButton &channel);
    /// A channel list that is open is to show the selection as it is now.
    void channelListRefreshWanted();

private:
    void addPanel(QWidget *panel);
    void createChannelPanel();
    void initEPG();
    void onEpgPanelReady();
    void onEpgPanelVisible();

    void onChannelFirstClick(bool initial);
    void onEpgPrepared();
    void onChannelSelectRequest(int channelID);
    void clickTwice(int group, int position);

    void onChannelFormVisibleRequest();
    /// Brings the panels up; true if the guide then shows its days.
    bool showsDays();
    void showEpgPanel();
    void followPlayingItem();
    void onCloseEpgPanel();
    void onEpgRefocus();

    void positionChannelPanel();
    void resizeEpgPanel();

    QPointer<Channels> m_chanPanel;
    QPointer<EPG> m_epgPanel;
    Timer m_epgDataUpdateTimer;

    bool m_isCHPVisible = false;
    bool m_isEPGVisible = false;
    bool m_isEpgLoading = false;
    bool m_clickChannelInProgress = false;
    /// The time-shift switch that a panel made later starts with.
    bool m_timeShiftOn = false;
    /// The day that is loading is to open on the playing programme.
    bool m_positionsOnPlayingItem = false;
};

} // namespace orvelin
