#pragma once

#include "guide/Guide.h"
#include "guide/GuideContext.h"

#include <QStringList>

#include <memory>

namespace orvelin {

class KeyEvent;

/// The guide of the web layout: a panel beside the picture with five tabs. It is made hidden and
/// transparent, as a modeless pop-up; the controller places and sizes it, within minWidth() and
/// maxWidth(), and its content follows by itself.
///
/// Start-up: connect, setParams(), setSelectedChannel(); on epgInitializedEvent() playReadyFade();
/// on epgPanelReady() playShowFade(). If the first day fails to load, start-up goes on regardless.
class EPG final : public Guide
{
    Q_OBJECT

public:
    enum Tab { TAB_EPG, TAB_NOW_ON, TAB_LVI, TAB_SRC, TAB_BKM };

    explicit EPG(const GuideContext &context);
    ~EPG() override;

    /// Once, on the stage: selects the servers' today, takes the focus and raises
    /// epgCreatedEvent().
    void setParams();
    /// Shows the panel; it is still transparent when this ends with epgPanelReady().
    void playReadyFade();
    /// Ends with epgPanelVisible().
    void playShowFade();

    int minWidth() const;
    int maxWidth() const;
    /// Applies the guide font size of the player settings.
    void setEpgFontSizes();
    void adjustForMobile();

    /// Also shows the guide tab.
    void setSelectedChannel(int channelID, bool load = true);
    int selectedChannelID() const;
    /// YYYYMMDD.
    int selectedDateInt() const;
    /// Goes to the playing item's channel, day and row.
    void positionPlayingItem();
    /// What the selected channel has on air. It allows for live-by-location by itself.
    void playLastAvailableItem();
    /// Plays the guide tab's selected row.
    void grdEPG_ClickHandler();

    // These do nothing while a day is loading.
    void selectNextItem(bool up = false);
    void selectNextDate(bool back = false);
    void selectCurrentDate();
    void jumpOneWeek(bool back = false);
    void showArchiveCalendar();
    void selectNextNavigatorTab();

    Tab currentTab() const;
    /// Past either end lies the guide tab.
    void showNextTab(bool back = false);
    /// The control that has the focus, or else the guide tab's grid.
    QWidget *getFocusedObject() const;

    /// The selected channel's languages, separated by ";". Indices count from 0.
    void setAudioLangInfo(const QString &languages);
    void updateAudLangSelection(int channelID);
    QStringList getChanAudioLangList() const;
    int getSelectedAudLangNdx() const;
    /// As a choice of the user.
    void setSelectedAudLangNdx(int index);

    const PlayingItemVO &playingItem() const override;
    void clearPlayingItem() override;
    quint32 getClickType() const override;
    std::optional<PlayRequestVO> indicatePlayingItem(int offset) override;
    int getCurrEpgDuration() const override;
    std::optional<ChannelQueries::Partners> flipPlayingItemChannel(double offset) override;
    int getSdModeCount() const override;
    void saveBookmark(const BookmarkRequest &request) override;
    void playBookmarkByGUID(const QString &guid) override;
    void playLastUnfinishedItem() override;
    void showNowOn() override;
    void showLastViewedItems() override;
    void bookmarksTab() override;
    void commonSearchTab() override;
    void searchForCurrItem() override;
    void restoreFocus() override;
    void updateTime() override;
    bool epgTimeDeltaOn() const override;
    void setEpgTimeDeltaOn(bool on) override;
    void languageChange() override;
    void showStreamDelay(double position, int sequences, const QString &prefix) override;
    void clearStreamDelay() override;
    void setStreamInfoVisible(bool visible) override;
    void laBufferSeqs_clickHandler() override;

signals:
    void epgCreatedEvent();
    void epgPanelReady();
    void epgPanelVisible();
    /// minWidth() and maxWidth() may have changed.
    void epgFontSizeChange();
    /// The panel has no close button and never raises this itself.
    void closeEpgPanel();

    void epgStartPreparingEvent();
    /// Follows every epgStartPreparingEvent() or run of them, also after a fault.
    void epgPreparedEvent();
    /// The service has answered with another day than was asked for.
    void epgLatestAvailableEvent();
    /// Around the time for which the day controls are disabled.
    void epgFetchStart();
    void epgFetchEnd();

    /// A programme of this channel is about to play. The controller selects the channel in the bar
    /// and calls setAudioLangInfo().
    void channelSelectRequest(int channelID, bool nowOn);
    void channelFormVisibleRequest();
    /// The user has switched the time shift; the player settings have the new value.
    void epgDeltaChangeEvent(bool deltaOn);
    /// The calendar has closed.
    void epgRefocusEvent();

private:
    struct Parts;

    void hideEvent(QHideEvent *event) override;

    void setUpTabs();
    void wireDays();
    void wirePlayback();
    void applyMetrics();
    void showTab(Tab tab);
    void endPreparing();
    void onFault(bool ofDay);
    void onKeyDown(KeyEvent &event);

    std::unique_ptr<Parts> m_parts;
};

} // namespace orvelin
