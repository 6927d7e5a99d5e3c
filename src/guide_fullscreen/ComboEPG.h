#pragma once

#include "channels/ChannelSelectedEvent.h"
#include "core/GlobalConsts.h"
#include "guide/Guide.h"
#include "guide/GuideContext.h"
#include "guide/StreamInfo.h"
#include "guide_fullscreen/TimeFormats.h"

#include <memory>

namespace orvelin {

class AreaRing;
class DayBrowser;
class KeyEvent;
class SidePages;
struct GuideParts;
struct GuideRow;

/// The full-screen guide of the set-top-box layout: channels, programmes and dates, now on, search,
/// bookmarks and history under one focus ring. It is a modal pop-up, opened by init(), setParams()
/// and showForm(). Key-ups that it has no use for travel on to the stage.
class ComboEPG final : public Guide
{
    Q_OBJECT

public:
    explicit ComboEPG(const GuideContext &context);
    ~ComboEPG() override;

    void init(int stageHeight, int stageWidth);
    void setParams(int startChannelID);

    /// Makes the form visible, on the playing item when there is one.
    void showForm(int screenType = GlobalConsts::COMBO_EPG_SCREEN);
    /// Resets the form; the controller has hidden it before.
    void hideForm();
    /// Fills the stage, keeping the form's offset as a margin on both sides.
    void positionForm(int stageHeight, int stageWidth, bool initial);
    void resizeAllControls();
    /// Centres the channel strip a second from now.
    void initSelections();
    void setGridMode(bool touch);
    void toggleBufferInfo();

    bool formLoaded() const { return m_formLoaded; }
    void setFormLoaded(bool loaded) { m_formLoaded = loaded; }
    /// False from a showing or a request until its data is in.
    bool allDataCollected() const;
    bool canCloseForm() const;
    /// True is ignored unless allDataCollected() holds.
    void setCanCloseForm(bool canClose);

    /// Moves the focus ring by `step` areas; 0 focuses the present one.
    void focusControl(int step = 0);

    /// -1 is the start channel. For a channel that is not active the first active one is taken.
    void setChannelByID(int channelID = -1);
    /// What is on air on the guide's channel, or was last.
    void playLastAvailableItem();
    void playLiveSelectedChannel();
    void playChannelByShortcut(int shortcutNumber);

    const PlayingItemVO &playingItem() const override;
    void clearPlayingItem() override;
    quint32 getClickType() const override;
    std::optional<PlayRequestVO> indicatePlayingItem(int offset) override;
    int getCurrEpgDuration() const override;
    std::optional<ChannelQueries::Partners> flipPlayingItemChannel(double offset) override;
    /// -1 while nothing plays.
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
    /// The user wants to leave. The controller decides, by canCloseForm().
    void closeComboEpg();
    /// The form has finished loading, shortly after the first updateTime().
    void comboEPGLoadedEvent();

    // As the channel lists have them. The guide plays a channel itself, so it raises none.
    void enabledChannelClicked(const orvelin::ChannelSelectedEvent &event);
    void onChannelSelected(const orvelin::ChannelSelectedEvent &event);
    void channelClickEvent(const orvelin::ChannelSelectedEvent &event);
    void onComboEpgResizeEvent();

private:
    void wireHeader();
    void wirePlayback();
    void formKeyUpHandler(KeyEvent &event);
    void onBookmarkLinkItemPrepared(const GuideRow &row);
    void setTimeFormat();
    void showTime();
    void markPlayingItem();

    std::unique_ptr<GuideParts> m_parts;
    std::unique_ptr<DayBrowser> m_browser;
    std::unique_ptr<SidePages> m_pages;
    std::unique_ptr<AreaRing> m_ring;
    StreamInfo m_streamInfo;
    TimeFormats m_formats;
    int m_startChannelID = 0;
    bool m_formLoaded = false;
    bool m_timeDateVisible = false;
};

} // namespace orvelin
