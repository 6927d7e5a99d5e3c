/*
 * Joins the tabs, the day selection and the playback of the web guide into one panel and passes
 * their news on as its own signals. A day picked in the date bar goes to the day selection, which
 * reports back to the date bar, the guide tab and the panel; a chosen row goes to the playback,
 * which announces what is about to play. These objects share one context and one set of metrics,
 * held in Parts. Most public methods only hand a call to the part that does the work. Several
 * steps depend on order, above all the construction of the parts and the first load, during which
 * stepping through rows is blocked.
 */
#include "guide_web/EPG.h"

#include "core/CoreContext.h"
#include "core/PlayerSettingsVO.h"
#include "core/ServiceClient.h"
#include "core/funcs/Dates.h"
#include "guide_web/DescriptionTip.h"
#include "guide_web/PanelContext.h"
#include "guide_web/PanelMetrics.h"
#include "guide_web/PanelPlayback.h"
#include "guide_web/PanelTabBar.h"
#include "guide_web/WebGuideTrace.h"
#include "guide_web/days/DateBar.h"
#include "guide_web/days/DaySelection.h"
#include "guide_web/days/EpgDayNavigator.h"
#include "guide_web/grid/InfoGrid.h"
#include "guide_web/tabs/BookmarksTab.h"
#include "guide_web/tabs/GuideTab.h"
#include "guide_web/tabs/InfoBar.h"
#include "guide_web/tabs/LastViewedTab.h"
#include "guide_web/tabs/NowOnTab.h"
#include "guide_web/tabs/SearchTab.h"
#include "platform/base/Literals.h"
#include "platform/base/Texts.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Style.h"
#include "player/PlaybackCommands.h"
#include "skins/Palette.h"

#include <QStackedLayout>

#include <array>
#include <utility>

namespace orvelin {

namespace {

using TabChange = DaySelection::TabChange;

constexpr int kFrame = 1;
constexpr auto kShowFadeTime = 400ms;
constexpr auto kSettleDelay = 700ms;

struct TabFace
{
    const char *glyph;
    const char *caption;
};

// In the order of `Tab`, since a tab's index picks its glyph and its caption here. The number of
// entries also sets the size of the page array, so a new tab needs an entry in all three places.
constexpr TabFace kTabFaces[] = {
    {"view_list", QT_TRID_NOOP("epg.tab.guide")},    {"live_tv", QT_TRID_NOOP("epg.tab.nowOn")},
    {"history", QT_TRID_NOOP("epg.tab.lastViewed")}, {"search", QT_TRID_NOOP("epg.tab.search")},
    {"bookmark", QT_TRID_NOOP("epg.tab.bookmarks")},
};

} // namespace

/// The widgets among these are children of the panel.
struct EPG::Parts
{
    Parts(const GuideContext &context, QWidget &widget)
        : panel(context, widget)
        , tip(context.core.stage, widget)
    {}

    InfoBar &infoBar() const { return guideTab->infoBar(); }
    DateBar &dateBar() const { return guideTab->dateBar(); }
    EpgDayNavigator &navigator() const { return dateBar().navigator(); }
    PanelTab &currentPage() const { return *pages.at(tnMain->currentIndex()); }

    // Members are built in the order they are declared, and later ones use earlier ones: the guide
    // tab needs the context, the day selection takes the navigator out of the guide tab, and the
    // playback needs the day selection. Moving one up would hand it something not yet built.
    PanelContext panel;
    DescriptionTip tip;
    GuideTab *guideTab = new GuideTab(panel);
    DaySelection days{panel, navigator()};
    PanelPlayback playback{panel, days};
    SearchTab *searchTab = new SearchTab(panel, playback);
    /// In the order of `Tab`.
    std::array<PanelTab *, std::size(kTabFaces)> pages{
        guideTab, new NowOnTab(panel, playback), new LastViewedTab(panel, playback), searchTab,
        new BookmarksTab(panel, playback)};
    PanelTabBar *tnMain = new PanelTabBar;
    PanelMetrics metrics;
    // True until preparing ends for the first time, with or without a fault.
    bool initLoad = true;
};

EPG::EPG(const GuideContext &context)
    : m_parts(std::make_unique<Parts>(context, *this))
{
    Style::setName(this, "epgScreen");
    hide();
    Effects::setOpacity(this, 0);
    setUpTabs();
    wireDays();
    wirePlayback();
    applyMetrics();

    connect(&m_parts->infoBar(), &InfoBar::timeShiftClicked, this, [this] {
        // The signal reads the state back after the switch, so it carries the new value. It is
        // raised here and not in setEpgTimeDeltaOn(), which may also be called by code.
        setEpgTimeDeltaOn(!epgTimeDeltaOn());
        emit epgDeltaChangeEvent(epgTimeDeltaOn());
    });
    connect(&m_parts->panel.data, &ControlEPG::dataFaultEvent, this,
            [this](ControlEPG::Request request) { onFault(request == ControlEPG::Request::Day); });
    Keys::onDown(this, this, &EPG::onKeyDown);
    Texts::follow(this, [this] { languageChange(); });
}

// The pages refer to the parts, so they go first.
EPG::~EPG()
{
    // The tab bar is a child widget and outlives both the pages and m_parts, which its handler
    // reads. Cutting the connection keeps a late tab change from reaching them.
    m_parts->tnMain->disconnect(this);
    qDeleteAll(m_parts->pages);
}

void EPG::setUpTabs()
{
    Parts &parts = *m_parts;
    Style::setName(parts.tnMain, Palette::current().isLight ? "EPGNavMainLight" : "EPGNavMain");
    auto *stack = new QStackedLayout;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kFrame, kFrame, kFrame, kFrame);
    column->setSpacing(0);
    column->addWidget(parts.tnMain);
    column->addLayout(stack, 1);

    for (PanelTab *page : parts.pages) {
        // addWidget() returns the page's index in the stack, which is also its index in the tab
        // bar and in the pages. The tab starts without text; languageChange() fills in the
        // captions.
        parts.tnMain->addTab(Icons::glyph(kTabFaces[stack->addWidget(page)].glyph), {});
        connect(page, &PanelTab::tabRequested, this, &EPG::showNextTab);
        connect(page, &PanelTab::nextTabKeyUsed, this, &EPG::selectNextNavigatorTab);
        connect(&page->grid(), &InfoGrid::itemRollOver, this,
                [this](const GuideRow &row, int top) { m_parts->tip.show(row.description, top); });
        connect(&page->grid(), &InfoGrid::itemRollOut, this, [this] { m_parts->tip.hide(); });
    }
    // Connected after the loop, because adding the first tab makes it current and would otherwise
    // enter a page during construction.
    connect(parts.tnMain, &QTabBar::currentChanged, this, [this, stack](int index) {
        // The page comes to the front before it is entered, so that it is already the visible one
        // when it acts on that, for instance by taking the focus.
        stack->setCurrentIndex(index);
        m_parts->currentPage().enter();
        m_parts->tip.hide();
    });

    connect(parts.guideTab, &GuideTab::stepRequested, this, &EPG::selectNextItem);
    connect(parts.guideTab, &GuideTab::searchRequested, this, [this](const GuideRow &row) {
        showTab(TAB_SRC);
        m_parts->searchTab->searchFor(row);
    });
    connect(parts.guideTab, &GuideTab::strayKey, this, [this](const KeyEvent &event) {
        // A key the guide tab has no use for moves the focus to the page in front. On the now-on
        // tab the same key is then sent to the grid, so the key press is not lost with the move.
        restoreFocus();
        if (currentTab() == TAB_NOW_ON)
            Keys::send(&m_parts->currentPage().grid(), event.type(), event.key());
    });
}

void EPG::wireDays()
{
    const DaySelection *days = &m_parts->days;
    DateBar *dateBar = &m_parts->dateBar();
    connect(days, &DaySelection::rangeChanged, dateBar, &DateBar::showRange);
    connect(days, &DaySelection::dateChanged, dateBar, &DateBar::setEpgDateValue);
    connect(days, &DaySelection::dayArrived, m_parts->guideTab, &GuideTab::showDay);
    connect(days, &DaySelection::preparingStarted, this, &EPG::epgStartPreparingEvent);
    // ShowGuide brings the guide tab forward; Keep leaves the user on the present tab. The tip
    // goes either way, as it may describe a row of the previous day.
    connect(days, &DaySelection::dayChosen, this, [this](TabChange tabChange) {
        if (tabChange == TabChange::ShowGuide)
            showTab(TAB_EPG);
        m_parts->tip.hide();
    });
    connect(days, &DaySelection::fetchStarted, this, [this, dateBar] {
        // The bar is set busy before the signal and freed before the closing one, so listeners
        // find it in the state that the signal announces.
        dateBar->setBusy(true);
        emit epgFetchStart();
    });
    connect(days, &DaySelection::fetchEnded, this, [this, dateBar] {
        dateBar->setBusy(false);
        emit epgFetchEnd();
    });
    connect(days, &DaySelection::prepared, this, [this](bool adopted) {
        // The news that another day was adopted goes out before the end of preparing, so a
        // listener to the latter already knows of it.
        if (adopted)
            emit epgLatestAvailableEvent();
        endPreparing();
    });

    connect(dateBar, &DateBar::dayPicked, this,
            [this](QDate day) { m_parts->days.loadDay(day, TabChange::ShowGuide); });
    connect(dateBar, &DateBar::calendarClosed, this, &EPG::epgRefocusEvent);
}

void EPG::wirePlayback()
{
    PanelPlayback *playback = &m_parts->playback;
    GuideTab *guideTab = m_parts->guideTab;
    connect(guideTab, &GuideTab::rowChosen, playback, &PanelPlayback::playGuideRow);
    connect(playback, &PanelPlayback::rowChosenElsewhere, guideTab, &GuideTab::forgetPosition);
    connect(playback, &PanelPlayback::noticeClosed, this, &EPG::restoreFocus);
    connect(playback, &PanelPlayback::channelSelectRequest, this, &EPG::channelSelectRequest);
    connect(playback, &PanelPlayback::playItem, this, [this, guideTab] {
        // The old selection is dropped before the guide tab looks for the playing row, and
        // playItem() goes out last, when the panel is already in order.
        guideTab->grid().setSelectedIndex(-1);
        guideTab->positionEpgItem();
        m_parts->tip.hide();
        emit playItem();
    });
}

// Start-up and looks

void EPG::setParams()
{
    m_parts->days.start();
    // This changes the tool tips of the whole stage, not just of the panel: they come at once and
    // stay as long as the description tip.
    m_parts->panel.guide.core.stage.toolTips().setDelays(0ms, DescriptionTip::kShowTime);
    restoreFocus();
    emit epgCreatedEvent();
}

void EPG::playReadyFade()
{
    show();
    // The opacity is already 0, so nothing is seen to change. The fade serves for its end, which
    // comes when the panel is shown but still transparent.
    Effects::fade(this, 0, [this] { emit epgPanelReady(); });
}

void EPG::playShowFade()
{
    Effects::fade(
        this, 1, [this] { emit epgPanelVisible(); }, kShowFadeTime);
}

int EPG::minWidth() const
{
    return m_parts->metrics.minWidth;
}

int EPG::maxWidth() const
{
    return m_parts->metrics.maxWidth;
}

void EPG::setEpgFontSizes()
{
    const int fontSize = m_parts->panel.guide.playerSettings.epgFontSize;
    PanelMetrics &metrics = m_parts->metrics;
    // A font size without metrics of its own keeps the present ones, widths included. The size
    // itself is still taken over below, so the tip follows it in any case.
    metrics = PanelMetrics::of(fontSize, Palette::current().isLight).value_or(metrics);
    metrics.fontSize = fontSize;
    applyMetrics();
    // Loading is ended after a delay rather than at once, which gives the pages time to settle
    // into the new metrics.
    Timer::singleShot(kSettleDelay, this, [this] { m_parts->days.endLoading(); });
    emit epgFontSizeChange();
}

void EPG::applyMetrics()
{
    for (PanelTab *page : m_parts->pages)
        page->applyMetrics(m_parts->metrics);
    m_parts->tip.setFontSize(m_parts->metrics.fontSize);
}

void EPG::adjustForMobile()
{
    m_parts->infoBar().adjustForMobile();
}

void EPG::languageChange()
{
    for (int index = 0; index < m_parts->tnMain->count(); ++index)
        m_parts->tnMain->setTabText(index, qtTrId(kTabFaces[index].caption));
    m_parts->infoBar().relabel();
}

void EPG::hideEvent(QHideEvent *)
{
    m_parts->tip.hide();
}

// Channel and day

void EPG::setSelectedChannel(int channelID, bool load)
{
    // Set before the tab is shown, as entering the guide tab may already depend on the channel.
    m_parts->days.setChannelID(channelID);
    showTab(TAB_EPG);
    if (load)
        m_parts->days.loadSelectedDay(TabChange::ShowGuide);
}

int EPG::selectedChannelID() const
{
    return m_parts->days.channelID();
}

int EPG::selectedDateInt() const
{
    return GlobalFuncs::dateToInt(m_parts->days.date());
}

void EPG::positionPlayingItem()
{
    const PlayingItemVO &item = playingItem();
    // Without a real channel or item there is no row to go to, and the present channel and day
    // stay as they are.
    if (item.channelID <= 0 || item.itemID == -1)
        return;
    // Passing false avoids loading the selected day only to replace it with the playing item's day
    // two lines on.
    setSelectedChannel(item.channelID, false);
    // Has to precede loadDay(), so that the request is in place when the day's rows arrive.
    m_parts->guideTab->positionOnArrival();
    m_parts->days.loadDay(GlobalFuncs::intToDate(item.dateInt).date(), TabChange::Keep);
}

void EPG::selectNextItem(bool up)
{
    // Before the first preparing has ended there may be no rows to step through, even if no day is
    // loading just then.
    if (m_parts->days.isLoading() || m_parts->initLoad)
        return;
    emit channelFormVisibleRequest();
    m_parts->guideTab->stepSelection(up);
}

void EPG::selectNextDate(bool back)
{
    if (!m_parts->days.isLoading())
        m_parts->navigator().selectNextDate(back);
}

void EPG::selectCurrentDate()
{
    if (!m_parts->days.isLoading())
        m_parts->navigator().selectToday();
}

void EPG::jumpOneWeek(bool back)
{
    if (!m_parts->days.isLoading()) {
        m_parts->navigator().navigatorAction(back ? EpgDayNavigator::PreviousWeek
                                                  : EpgDayNavigator::NextWeek);
    }
}

void EPG::showArchiveCalendar()
{
    if (m_parts->days.isLoading())
        return;
    // The date bar is part of the guide tab, so ShowGuide is asked for before the calendar opens
    // from it.
    m_parts->days.loadSelectedDay(TabChange::ShowGuide);
    m_parts->dateBar().openCalendar();
}

void EPG::endPreparing()
{
    emit epgPreparedEvent();
    // The exchange lets epgInitializedEvent() out once in the panel's life, after the first
    // epgPreparedEvent().
    if (std::exchange(m_parts->initLoad, false))
        emit epgInitializedEvent();
}

void EPG::onFault(bool ofDay)
{
    qCInfo(lcWebGuide) << "A guide request failed" << (ofDay ? "for a day" : "");
    // Only a failed day moves the selection back; a failed search or bookmark request leaves the
    // day alone.
    if (ofDay)
        m_parts->days.returnToLastDay();
    ServiceClient::reportFault(m_parts->panel.guide.core, u"4"_s);
    // If another request fails while a day is loading, preparing goes on and ends with that day.
    // Otherwise it ends here, which also lets start-up go on after a failed first day.
    if (!m_parts->panel.data.isLoadingDay())
        endPreparing();
}

// Tabs, focus and keys

EPG::Tab EPG::currentTab() const
{
    return Tab(m_parts->tnMain->currentIndex());
}

void EPG::showTab(Tab tab)
{
    m_parts->tnMain->setCurrentIndex(tab);
}

void EPG::showNextTab(bool back)
{
    // There is no wrapping to the far end. From the bookmarks, 4, a step forward gives 5 and lands
    // on the guide, 0; from the guide a step back gives -1 and stays on 0.
    const int index = currentTab() + (back ? -1 : 1);
    showTab(index < TAB_EPG || index > TAB_BKM ? TAB_EPG : Tab(index));
}

void EPG::selectNextNavigatorTab()
{
    if (!m_parts->days.isLoading())
        showNextTab();
}

void EPG::showNowOn()
{
    showTab(TAB_NOW_ON);
}

void EPG::showLastViewedItems()
{
    showTab(TAB_LVI);
}

void EPG::bookmarksTab()
{
    showTab(TAB_BKM);
}

void EPG::commonSearchTab()
{
    // Entering the tab moves the focus on to the results, where there are any.
    m_parts->searchTab->focusField();
    showTab(TAB_SRC);
}

void EPG::searchForCurrItem()
{
    m_parts->searchTab->searchForCurrItem();
    showTab(TAB_SRC);
}

void EPG::restoreFocus()
{
    m_parts->currentPage().takeFocus();
}

QWidget *EPG::getFocusedObject() const
{
    // The fallback is the guide tab's grid even while another tab is in front, so the result may
    // be a widget that is not visible.
    return Focus::isWithin(this) ? Focus::current() : &m_parts->guideTab->grid();
}

void EPG::onKeyDown(KeyEvent &event)
{
    // Keys that the guide tab passes on leave this handler untouched and travel further. For the
    // rest propagation stops here, whether or not the controller has a use for them.
    if (m_parts->guideTab->passesOn(event))
        return;
    event.stopPropagation();
    GuideController &controller = m_parts->panel.guide.controller;
    // Consumed only if the controller did not handle the key while a pop-up is open.
    if (!controller.processKbEvent(GuideController::MENU_CONTEXT_EPG_MAIN, event)
        && controller.isPopupVisible())
        event.consume();
}

// Playing

const PlayingItemVO &EPG::playingItem() const
{
    return m_parts->panel.data.playingItem();
}

void EPG::clearPlayingItem()
{
    m_parts->panel.data.clearPlayingItem();
}

quint32 EPG::getClickType() const
{
    return m_parts->playback.clickType();
}

void EPG::grdEPG_ClickHandler()
{
    m_parts->guideTab->chooseSelectedRow();
}

void EPG::playLastAvailableItem()
{
    showTab(TAB_EPG);
    m_parts->playback.playLastAvailableItem();
}

void EPG::playLastUnfinishedItem()
{
    m_parts->playback.playLastUnfinishedItem();
}

void EPG::playBookmarkByGUID(const QString &guid)
{
    m_parts->panel.data.getBookmarkByGUID(guid);
}

void EPG::saveBookmark(const BookmarkRequest &request)
{
    m_parts->panel.data.saveBookmark(request);
}

std::optional<PlayRequestVO> EPG::indicatePlayingItem(int offset)
{
    std::optional<PlayRequestVO> request = m_parts->panel.data.indicatePlayingItem(offset);
    // Without a request neither the picture mode nor the selected row changes. With one,
    // playingItem() is read after the call above, so it gives the item as that call left it.
    if (request) {
        m_parts->panel.guide.playerCommands.setSdMode(playingItem().sdMode, false);
        m_parts->guideTab->positionEpgItem();
    }
    return request;
}

int EPG::getCurrEpgDuration() const
{
    return m_parts->panel.data.getCurrEpgDuration();
}

std::optional<ChannelQueries::Partners> EPG::flipPlayingItemChannel(double offset)
{
    return m_parts->playback.flipPlayingItemChannel(offset);
}

int EPG::getSdModeCount() const
{
    const PlayingItemVO &item = playingItem();
    // Two modes need a real item, with an id above 0, and a mode beyond the SDHD index. In all
    // other cases the answer is 1, never 0.
    return item.itemID > 0 && item.sdMode > GlobalConsts::SD_MODE_SDHD_NDX ? 2 : 1;
}

// Audio languages, clock and stream

void EPG::setAudioLangInfo(const QString &languages)
{
    // The list goes in first, as the player's language is then looked up among the new entries.
    m_parts->infoBar().setAudioLanguages(languages);
    m_parts->infoBar().followPlayerLanguage();
}

void EPG::updateAudLangSelection(int channelID)
{
    // The bar shows the selected channel's languages, so a change on another channel is ignored.
    if (channelID == selectedChannelID())
        m_parts->infoBar().followPlayerLanguage();
}

QStringList EPG::getChanAudioLangList() const
{
    return m_parts->infoBar().audioLanguages();
}

int EPG::getSelectedAudLangNdx() const
{
    return m_parts->infoBar().selectedLanguage();
}

void EPG::setSelectedAudLangNdx(int index)
{
    m_parts->infoBar().chooseLanguage(index);
}

void EPG::updateTime()
{
    m_parts->infoBar().updateTime();
    // A programme may have begun.
    m_parts->currentPage().grid().followClock(m_parts->panel.guide.playerSettings.serverTime());
}

bool EPG::epgTimeDeltaOn() const
{
    return m_parts->panel.timeShift.isOn();
}

void EPG::setEpgTimeDeltaOn(bool on)
{
    // The shift is switched first, because the steps below read it: the navigator takes its
    // minutes, and the rows, labels and clock are then drawn anew.
    m_parts->panel.timeShift.setOn(on);
    m_parts->navigator().setTimeDeltaMins(m_parts->panel.timeShift.minutes());
    // Every list shows its times by the shift.
    for (PanelTab *page : m_parts->pages)
        page->grid().redrawRows();
    m_parts->infoBar().relabel();
    updateTime();
}

void EPG::showStreamDelay(double position, int sequences, const QString &prefix)
{
    m_parts->infoBar().showStreamDelay(position, sequences, prefix);
}

void EPG::clearStreamDelay()
{
    m_parts->infoBar().clearStreamDelay();
}

void EPG::setStreamInfoVisible(bool visible)
{
    m_parts->infoBar().setStreamInfoVisible(visible);
}

void EPG::laBufferSeqs_clickHandler()
{
    m_parts->infoBar().pinSourceServer();
}

} // namespace orvelin
