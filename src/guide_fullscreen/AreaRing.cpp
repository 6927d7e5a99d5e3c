/*
 * Moves the focus through a fixed ring of lists and makes the shown page follow it. focusControl()
 * is the common path: it picks the area, lets showArea() set arrows and frames and controlScreen()
 * switch and fill the page, then focuses the list. Keys, header arrows, pointing at a column and
 * the end of a wait or message box lead there. Pages are filled on a change of page, so repeated
 * calls for the same area load nothing again.
 */
#include "guide_fullscreen/AreaRing.h"

#include "guide/GuideController.h"
#include "guide_fullscreen/DayBrowser.h"
#include "guide_fullscreen/Delays.h"
#include "guide_fullscreen/SidePages.h"
#include "guide_fullscreen/widgets/GuideHeader.h"
#include "guide_fullscreen/widgets/GuideList.h"
#include "platform/ui/KeyEvent.h"

namespace orvelin {

using namespace GlobalConsts;

namespace {

// One area of the ring: the form member that holds its list, the page that list is on, and the
// labels of its two neighbours.
struct Stop
{
    GuideList *const GuideForm::*list;
    int screen;
    const char *leftLabel;
    const char *rightLabel;
};

constexpr const char *kChannels = QT_TRID_NOOP("combo.nav.channels");
constexpr const char *kShows = QT_TRID_NOOP("combo.nav.shows");
constexpr const char *kDates = QT_TRID_NOOP("combo.nav.dates");
constexpr const char *kGuide = QT_TRID_NOOP("combo.epgTitle");
constexpr const char *kNowOn = QT_TRID_NOOP("combo.nowOnTitle");
constexpr const char *kSearch = QT_TRID_NOOP("combo.searchTitle");
constexpr const char *kBookmarks = QT_TRID_NOOP("combo.bookmarksTitle");
constexpr const char *kHistory = QT_TRID_NOOP("combo.historyTitle");

/// In the order of AreaRing::Area.
constexpr Stop kStops[] = {
    {&GuideForm::tlChannels, COMBO_EPG_SCREEN, kHistory, kShows},
    {&GuideForm::grdEPG, COMBO_EPG_SCREEN, kChannels, kDates},
    {&GuideForm::grdDates, COMBO_EPG_SCREEN, kShows, kNowOn},
    {&GuideForm::grdNowOn, COMBO_NOWON_SCREEN, kGuide, kSearch},
    {&GuideForm::grdSearch, COMBO_SEACRH_SCREEN, kNowOn, kBookmarks},
    {&GuideForm::grdBookmarks, COMBO_BOOKMARKS_SCREEN, kSearch, kHistory},
    {&GuideForm::grdHistory, COMBO_HISTORY_SCREEN, kBookmarks, kGuide},
};
constexpr int kStopCount = int(std::size(kStops));
constexpr AreaRing::Area kColumns[] = {AreaRing::FOCUS_ON_CHANNELS, AreaRing::FOCUS_ON_EPG,
                                       AreaRing::FOCUS_ON_DATES};

} // namespace

AreaRing::AreaRing(GuideParts &parts, DayBrowser &browser, SidePages &pages)
    : m_parts(parts)
    , m_browser(browser)
    , m_pages(pages)
    , m_forcedShowGridTimer(Timer::SingleShot, 2 * GuideDelays::TIMER_PAUSE_INIT,
                            [this] { showColumns(); })
{
    for (const Area area : kColumns) {
        connect(parts.form.*kStops[area].list, &GuideList::pointedAt, this,
                [this, area] { jumpTo(area); });
    }
    connect(parts.form.header, &GuideHeader::arrowClicked, this, &AreaRing::focusControl);
    connect(&parts.busy, &BusyState::ended, this, &AreaRing::settle);
    connect(&parts.window, &GuideWindow::boxClosed, this, &AreaRing::settle);
    connect(&pages, &SidePages::nowOnChosen, this, &AreaRing::markGuidePageStale);
}

void AreaRing::reopen(int screenType)
{
    // The now-on page is filled anew, whatever page was asked for; the guide page is marked to
    // catch up when it is next entered.
    if (m_screenType == COMBO_NOWON_SCREEN) {
        markGuidePageStale();
        m_pages.initNowOnItems();
        return;
    }
    // Set before the page is shown, so that controlScreen() finds no change to this page and does
    // not load it a second time.
    m_screenType = screenType;
    m_positionToCurrectEPGItem = false;
    if (m_parts.data.playingItem().itemID != -1)
        m_focusIndex = FOCUS_ON_EPG;
    m_parts.busy.setBusyState(BusyState::Splash::None);
    m_browser.showPlayingItem();
}

void AreaRing::focusControl(int step)
{
    if (!m_parts.window.isVisible())
        return;
    // Wraps both ways: from 0 a step of -1 gives (0 - 1 + 7) % 7 = 6, and from 6 a step of 1 gives
    // 14 % 7 = 0.
    m_focusIndex = (m_focusIndex + step % kStopCount + kStopCount) % kStopCount;
    showArea();
    m_parts.window.focus(&(m_parts.form.*kStops[m_focusIndex].list)->list());
}

void AreaRing::jumpTo(Area area)
{
    m_focusIndex = area;
    focusControl();
}

/// After a wait or a message box, which must not take the user out of a text field.
void AreaRing::settle()
{
    if (!m_pages.toolHasFocus())
        focusControl();
}

void AreaRing::showArea()
{
    const Stop &stop = kStops[m_focusIndex];
    m_parts.form.header->setArrows(stop.leftLabel, stop.rightLabel);
    if (stop.screen == COMBO_EPG_SCREEN) {
        m_forcedShowGridTimer.start();
        for (const Area area : kColumns) {
            (m_parts.form.*kStops[area].list)
                ->setFrame(area == m_focusIndex ? GuideList::Frame::Active
                                                : GuideList::Frame::Plain);
        }
    }
    controlScreen(stop.screen);
}

void AreaRing::showColumns()
{
    for (const Area area : kColumns)
        (m_parts.form.*kStops[area].list)->list().show();
}

void AreaRing::controlScreen(int screenType)
{
    const int former = std::exchange(m_screenType, screenType);
    m_parts.form.setPage(screenType);
    // Between the three columns the page stays the same and nothing is filled.
    if (former == screenType || former == 0)
        return;

    // Ends the wait of the page being left. This has to precede the fills below: a busy state set
    // by one of them stops the pending end timer, whereas a later unset would cut that new wait
    // short.
    if (m_parts.busy.isBusy())
        m_parts.busy.unsetBusyState();
    switch (screenType) {
    case COMBO_EPG_SCREEN:
        // The guide page keeps its contents and moves to the playing item only when marked stale;
        // the exchange clears the mark.
        if (std::exchange(m_positionToCurrectEPGItem, false))
            m_browser.showPlayingItem();
        break;
    case COMBO_NOWON_SCREEN:
        m_pages.initNowOnItems();
        break;
    case COMBO_BOOKMARKS_SCREEN:
        m_pages.initBookmarkItems();
        break;
    case COMBO_HISTORY_SCREEN:
        m_pages.initHistoryItems();
        break;
    default:
        break;
    }
}

void AreaRing::formKeyDownHandler(KeyEvent &event)
{
    if (!m_parts.window.isVisible())
        return;
    GuideController &controller = m_parts.context.controller;
    if (controller.isPopupVisible()) {
        event.consume();
        return;
    }
    if (controller.processKbEvent(GuideController::MENU_CONTEXT_EPG_MAIN, event))
        return;

    const Key key = event.key();
    // A load holds the user on the guide page, but the other pages can be left while theirs is
    // still running.
    const bool mayLeave = !m_parts.busy.isBusy() || m_screenType != COMBO_EPG_SCREEN;
    if ((key == Key::Left || key == Key::Right) && mayLeave) {
        event.consume();
        focusControl(key == Key::Left ? FOCUS_PREVIOUS : FOCUS_NEXT);
    } else if (key == Key::Up || key == Key::Down || m_parts.busy.isBusy()) {
        event.consume();
    } else {
        // Tab would move the focus off the ring's area.
        event.preventDefault();
        // A key that gets this far brings the focus back to the current area's list.
        focusControl();
    }
}

} // namespace orvelin
