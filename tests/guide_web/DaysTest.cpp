/*
 * Checks how the web guide chooses, loads and shows days: the archive's range, stepping and
 * wrapping, the calendar, failed or late answers, midnight and the shifted clock. The first tests
 * use the range and the navigator alone; the others open the panel through PanelTest, change the
 * day or the time shift, and let the test clock run before they look at the rows, the selected
 * date and the signals. A step to another day loads only after a short pause, so tests call rest()
 * after it, or idle() once that pause has passed.
 */
#include "PanelTest.h"
#include "controls/ClickableLabel.h"
#include "controls/ImageButton.h"
#include "guide_web/days/Calendar.h"
#include "guide_web/days/EpgDayNavigator.h"
#include "guide_web/days/JexDateChooser.h"
#include "guide_web/grid/CellRenderers.h"
#include "platform/base/Texts.h"
#include "support/base/TimeZone.h"

#include <QBackingStore>
#include <QScopeGuard>

namespace orvelin::test {
namespace {

using Days = PanelTest;
using testing::HasSubstr;

TEST(DayRange, KeepsTheTimeOfDayAcrossADaylightSavingChange)
{
    const TimeZone zone("Europe/Vilnius");
    // In Vilnius the clocks changed on 31 March and 27 October 2024, inside the week before the
    // second and third dates; the June date has no change. Going back 168 hours from 1 April 00:15
    // would give 24 March 23:15, a day too early, so the range has to count calendar days.
    for (const QDate today : {QDate(2024, 6, 15), QDate(2024, 4, 1), QDate(2024, 10, 28)}) {
        const DayRange range = DayRange::ofArchive({today, {0, 15}}, 7);
        EXPECT_EQ(range.start, QDateTime(today.addDays(-7), {0, 15}));
        EXPECT_EQ(range.last(), today.addDays(1));
    }
}

TEST_F(Days, AWeekWrapsDayByDay)
{
    const QDateTime now({2024, 3, 20}, {12, 0});
    const DayRange range = DayRange::ofArchive(now, 14);
    EpgDayNavigator navigator;
    const SignalLog changes(&navigator, &EpgDayNavigator::onNavDateChange);
    // Without a range there is no day to step to, and the call reports false.
    EXPECT_FALSE(navigator.selectNextDate());

    navigator.initSelector_(range, now, now.date());
    // The range runs from 6 to 21 March, tomorrow included. Seven steps from the 20th give the
    // 21st, wrap to the 6th and end on the 11th, which is first() plus 5. With the initial
    // selection that makes eight changes.
    navigator.navigatorAction(EpgDayNavigator::NextWeek);
    EXPECT_EQ(navigator.selectedDate(), range.first().addDays(5));
    EXPECT_EQ(changes.count(), 8);
    EXPECT_EQ(navigator.selectedColIndex(), 7);
    EXPECT_FALSE(navigator.setSelectedDate(range.last().addDays(1)));

    navigator.setSelectedDate(range.first());
    // The argument true steps backwards, so the first day wraps to the last.
    navigator.selectNextDate(true);
    EXPECT_EQ(navigator.selectedDate(), range.last());
}

TEST_F(Days, QuickStepsLoadOnlyTheLastDayAndNoDayIsFetchedTwice)
{
    start();
    epg->selectNextDate(true);
    epg->selectNextDate(true);
    // The label follows the steps at once, from the 15th to the 13th, before any rows are loaded.
    EXPECT_THAT(shown<ImageButton>().label().toStdString(), HasSubstr("2024-03-13"));
    clock.advance(300ms);
    // By now the pause is over and 13 March is being fetched. A step at this moment has no effect,
    // so the rows that arrive are still those of the 13th.
    epg->selectNextDate(true);
    idle();
    EXPECT_EQ(grid().rows().first().dateInt, 20240313);

    epg->selectCurrentDate();
    rest();
    EXPECT_EQ(grid().rows().first().dateInt, kToday);
    EXPECT_THAT(shown<ImageButton>().label().toStdString(), HasSubstr("#CE0000\">5"));
    // One request for today at the start and one for the 13th: the 14th was passed over, and the
    // return to today used the rows already held.
    EXPECT_EQ(calls(kDay), 2);
}

TEST_F(Days, AFailedDaySaysSoOnceAndTheFormerDayReturns)
{
    start();
    // The range's first day, which a change of the date would give up for today.
    epg->selectNextDate();
    // The range ends tomorrow, so the first step reaches 16 March and the second wraps to the
    // range's first day.
    epg->selectNextDate();
    rest();
    const int first = epg->selectedDateInt();
    service.gateway.refuse();
    epg->setSelectedChannel(2, false);
    epg->selectNextDate();
    rest();
    EXPECT_EQ(dismissBox(), qtTrId("app.connectionError") + " #4"_L1);
    EXPECT_EQ(epg->selectedDateInt(), first);
    EXPECT_FALSE(preparing);

    // The rows that stayed are those of their own channel.
    const SignalLog selections(epg, &EPG::channelSelectRequest);
    // Channel 2 was selected before the failure, but the rows on show still belong to the plain
    // channel. A click must play that channel and ask for its selection.
    clickCell(3);
    EXPECT_EQ(nextPlay().channelID, devserver::kPlainChannel);
    EXPECT_EQ(std::get<0>(selections.last()), devserver::kPlainChannel);
}

TEST_F(Days, StartUpEndsEvenIfTheFirstDayFails)
{
    service.gateway.fail(QLatin1String(kDay));
    // The wait inside start() passes only if the panel reports the end of its preparation after a
    // failed request as well.
    start();
    EXPECT_TRUE(epg->isVisible());
    dismissBox();
    service.gateway.heal();
    // The failure must not be kept as an empty day, or this would find no rows to show.
    epg->selectCurrentDate();
    rest();
    EXPECT_FALSE(grid().rows().isEmpty());
}

TEST_F(Days, AnAnswerForAnotherDayIsAdoptedAndFreesTheBar)
{
    start();
    const SignalLog adopted(epg, &EPG::epgLatestAvailableEvent);
    // The step asks for 14 March, but the prepared rows are those of channel 1 three days back, 12
    // March. The panel takes over the date of the rows.
    service.gateway.answerWith(QLatin1String(kDay), service.guideRows(1, 3));
    epg->selectNextDate(true);
    rest();
    EXPECT_EQ(adopted.count(), 1);
    EXPECT_EQ(epg->selectedDateInt(), 20240312);
}

TEST_F(Days, ASilentServiceDisablesTheDaysForAtMostFifteenSeconds)
{
    start();
    const SignalLog ends(epg, &EPG::epgFetchEnd);
    service.gateway.fail(QLatin1String(kDay), devserver::Gateway::Failure::Silence);
    epg->setSelectedChannel(2);
    // While the request hangs, neither the change of tab nor the calendar may take effect.
    epg->selectNextNavigatorTab();
    epg->showArchiveCalendar();
    EXPECT_EQ(epg->currentTab(), EPG::TAB_EPG);
    EXPECT_FALSE(popUp<Calendar>());
    clock.advance(15s);
    EXPECT_GE(ends.count(), 1);
    EXPECT_TRUE(shown<EpgDayNavigator>().isEnabled());
}

TEST_F(Days, TheCalendarStaysInTheRangeAndAnswersKeysAndClicks)
{
    start();
    const SignalLog refocus(epg, &EPG::epgRefocusEvent);
    epg->showArchiveCalendar();
    // Down from 15 March would reach the 22nd, beyond the range's end on the 16th, so the keys
    // together end on the 16th.
    press({Key::Down, Key::Right, Key::Enter});
    idle();
    EXPECT_EQ(epg->selectedDateInt(), 20240316);

    epg->showArchiveCalendar();
    press({Key::Up, Key::Escape});
    EXPECT_EQ(epg->selectedDateInt(), 20240316);

    epg->showArchiveCalendar();
    press({Key::Home, Key::PageUp, Key::End, Key::PageDown, Key::Enter});
    idle();
    EXPECT_EQ(epg->selectedDateInt(), 20240316);

    click(&shown<ImageButton>());
    settle();
    const auto *month = popUp<Calendar>()->findChild<QAbstractItemView *>();
    // This cell stands for no day that can be chosen, so the calendar has to stay open. The cell
    // clicked next is that of 12 March.
    click(month->viewport(), month->visualRect(month->model()->index(0, 1)).center());
    settle();
    ASSERT_TRUE(popUp<Calendar>());
    click(month->viewport(), month->visualRect(month->model()->index(3, 1)).center());
    settle();
    EXPECT_FALSE(popUp<Calendar>());
    EXPECT_EQ(epg->selectedDateInt(), 20240312);
    // Four closings, by Enter, Escape, Enter and a click: the focus is asked for again even when
    // no date was chosen.
    EXPECT_EQ(refocus.count(), 4);
}

TEST_F(Days, TheCalendarNamesTheMonthItShowsInTheInterfaceLanguage)
{
    Texts::setLocale(u"ru_RU"_s);
    const auto cleanUp = qScopeGuard([] { Texts::setLocale(u"en_US"_s); });
    JexDateChooser chooser;
    // The range runs from 25 February to 4 March, so both months can be shown within one week of
    // archive.
    chooser.setRange(DayRange::ofArchive({{2024, 3, 3}, {10, 0}}, 7));
    chooser.setSelectedDate({2024, 2, 27});
    EXPECT_EQ(chooser.shownMonthName(), u"Февраль"_s);
    chooser.setSelectedDate({2024, 3, 4});
    EXPECT_EQ(chooser.shownMonthName(), u"Март"_s);
}

TEST_F(Days, ADayThatLeavesTheArchiveGivesWayToTodayOnTheSameTab)
{
    start();
    epg->selectNextDate();
    epg->selectNextDate();
    rest();
    epg->showLastViewedItems();
    // Five seconds past midnight the archive has moved on by a day, and the selected day, until
    // now its first, is no longer part of it.
    clock.setNow({{2024, 3, 16}, {0, 0, 5}});
    clock.advance(1s);
    idle();
    EXPECT_EQ(epg->selectedDateInt(), 20240316);
    EXPECT_EQ(epg->currentTab(), EPG::TAB_LVI);
}

TEST_F(Days, TheTimeShiftMovesTheClockAndTheRows)
{
    start();
    rig->settings.epgTimeDeltaMins = -120;
    const SignalLog switched(epg, &EPG::epgDeltaChangeEvent);
    const auto *time = dynamic_cast<TextRenderer *>(grid().itemDelegateForColumn(1));
    const GuideRow row = grid().rows().at(5);

    click(&shown<ClickableLabel>("epgTimeLabel"));
    // The click only announces the wish: the panel switches its own display, while the stored
    // setting stays as it was.
    EXPECT_EQ(switched.entries(), QList{true});
    EXPECT_TRUE(epg->epgTimeDeltaOn());
    EXPECT_FALSE(rig->settings.epgTimeDeltaOn_) << "the settings' owner puts it in force";
    EXPECT_EQ(shown<Label>("epgTimeLabel").text(), qtTrId("settings.notSet"));
    EXPECT_TRUE(shown<Label>("epgClock").text().startsWith("10:00"_L1));
    EXPECT_EQ(time->text(row), row.start.addSecs(-7200).toString(u"HH:mm"));
    EXPECT_EQ(time->text({}), QString());

    // With this setting on, the row's own time is shown although the shift is still switched on.
    rig->settings.liveByLocation_ = true;
    EXPECT_EQ(time->text(row), row.start.toString(u"HH:mm"));
}

/// What the stage shows of the widget, as it was last painted.
QImage shownOn(Stage &stage, const QWidget *widget)
{
    // Paints that are still pending have to reach the stage first. The pixels are read, not
    // rendered anew, so a list that failed to repaint shows its old times here. Without an image
    // behind the stage the result is null, and the comparison of two nulls fails the test.
    settle();
    const auto *store = dynamic_cast<const QImage *>(stage.backingStore()->paintDevice());
    if (!store)
        return {};
    return store->copy(pixelsOf(*store, QRect(widget->mapTo(&stage, QPoint()), widget->size())));
}

TEST_F(Days, EveryToggleOfTheTimeShiftShowsTheOtherTimesInEveryList)
{
    addBookmark(devserver::kPlainChannel, 9000);
    start();
    rig->settings.epgTimeDeltaMins = 120;
    rig->settings.epgTimeLabel = u"Home"_s;
    const auto clickTheLabel = [&] { click(&shown<ClickableLabel>("epgTimeLabel")); };
    // Elsewhere than on the guide the label is out of sight, and the controller applies the
    // settings' switch.
    const auto applySettings = [&] { epg->setEpgTimeDeltaOn(!epg->epgTimeDeltaOn()); };
    // Toggles four times, an even number, so that the next list starts unshifted again. The later
    // toggles catch a list that repaints on the first change but not on the following ones.
    const auto expectEveryToggleShows = [&](const char *list, const std::function<void()> &toggle) {
        const QImage unshifted = shownOn(stage, grid().viewport());
        toggle();
        const QImage shifted = shownOn(stage, grid().viewport());
        EXPECT_NE(shifted, unshifted) << list;
        toggle();
        EXPECT_EQ(shownOn(stage, grid().viewport()), unshifted) << list << ", second toggle";
        toggle();
        EXPECT_EQ(shownOn(stage, grid().viewport()), shifted) << list << ", third toggle";
        toggle();
    };

    expectEveryToggleShows("guide", clickTheLabel);
    // A click in column 3 leads to the search list, where column 2 would play the row.
    clickCell(2, 3);
    waitForRows();
    expectEveryToggleShows("search", applySettings);
    epg->bookmarksTab();
    waitForRows();
    expectEveryToggleShows("bookmarks", applySettings);

    epg->showNextTab();
    ASSERT_EQ(epg->currentTab(), EPG::TAB_EPG);
    clickCell(2);
    nextPlay();
    // The programme has to run for a while before the list of last viewed items holds it.
    ASSERT_TRUE(clock.advanceUntil([&] { return rig->player.mediaPlayer.streamTime() > 25; }));
    epg->showLastViewedItems();
    waitForRows();
    expectEveryToggleShows("last viewed", applySettings);
}

} // namespace
} // namespace orvelin::test
