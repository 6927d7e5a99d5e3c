/*
 * Drives the full-screen guide with keys, clicks and drags on a test clock, and checks what is
 * selected, shown, requested and played. The tests rest on the difference between press(), which
 * sends a key and goes on at once, and step(), which also lets the selection rest for 600 ms and
 * waits for the guide to be idle. The number of day requests made so far tells a day loaded from
 * the service from one the guide already had. A test that looks at loading itself begins with
 * launch(), the others with start(), which returns after the first load.
 */
#include "ComboTest.h"

#include "controls/ClickableLabel.h"
#include "controls/PictureButton.h"
#include "guide_fullscreen/widgets/DescriptionBox.h"
#include "platform/base/Texts.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Stage.h"
#include <QScrollBar>

#include <QScopeGuard>
#include <QTest>

namespace orvelin::test {
namespace {

using testing::ElementsAre;
using Browsing = ComboTest;

TEST_F(Browsing, StartsOnTheProgrammeOnAirAndReportsItsLoading)
{
    // Uses launch() because start() waits until the guide is idle, and the splash and the missing
    // initialized event could no longer be seen.
    launch(devserver::kInactiveChannel);
    const SignalLog initialized(&guide(), &Guide::epgInitializedEvent);
    const SignalLog loaded(&guide(), &ComboEPG::comboEPGLoadedEvent);
    // The arguments are channel, day and subscriber. The guide was opened with an inactive
    // channel, yet it asks for channel 1, and it passes 0 for the day instead of a date.
    EXPECT_EQ(service.waitForCall(kDay), (ValueList{1, 0, devserver::kSubscriber}));
    ASSERT_TRUE(waitFor([&] { return !form().grdEPG->list().isEmpty(); }));
    EXPECT_TRUE(core().busy.splash());
    clock.advance(1999ms);
    // Sent while the guide is still initializing, so it must have no effect: the focus is expected
    // on grdEPG afterwards, not on the dates to its right.
    press(Key::Right);
    EXPECT_EQ(initialized.count(), 0);

    clock.advance(211ms);
    EXPECT_EQ(initialized.count(), 1);
    EXPECT_TRUE(guide().formLoaded());
    EXPECT_FALSE(core().busy.splash());
    EXPECT_EQ(focused(), "grdEPG");
    EXPECT_EQ(programme().itemID, service.liveRow(1)[u"ITEM_ID"_s].toInt());
    EXPECT_EQ(form().boxDescription->text(), programme().description);
    // The column ends on tomorrow and has two rows more than daysForEPG: a setting of 14 would
    // give 16 rows.
    EXPECT_EQ(rowsOf<QDate>(form().grdDates).last(), QDate(2024, 3, 16));
    EXPECT_EQ(rowsOf<QDate>(form().grdDates).size(), rig->settings.daysForEPG + 2);

    clock.advance(1630ms);
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_TRUE(form().header->lTime->isVisible());
}

TEST_F(Browsing, TheDatesColumnShowsWholeDaysAtEverySize)
{
    start();
    const InfoList &dates = form().grdDates->list();
    // The stages of page windows of 854 x 480, 960 x 540 and 1280 x 720, and of a device of
    // 1366 x 768, where the column ends on the day on air.
    for (const QSize size : {QSize(960, 540), QSize(1280, 720), QSize(1000, 562)}) {
        SCOPED_TRACE(testing::PrintToString(size));
        stage.resize(size);
        guide().positionForm(size.height(), size.width(), false);
        settle();
        form().grdDates->centre();
        const int bottom = dates.viewport()->height() - 1;
        EXPECT_EQ(dates.verticalScrollPosition(), dates.verticalScrollBar()->maximum());
        // The row under the first pixel may not begin above the viewport, nor the row under the
        // last pixel end below it. Together the two checks rule out a date cut off at either edge.
        EXPECT_GE(dates.visualRect(dates.indexAt({1, 0})).top(), 0);
        EXPECT_LE(dates.visualRect(dates.indexAt({1, bottom})).bottom(), bottom);
    }
}

TEST_F(Browsing, LoadsOnlyTheChannelAndDayOnWhichTheSelectionRests)
{
    start();
    const QTime hour = programme().start.time();
    press(Key::Right);
    step(Key::Up, 2);
    press(Key::Left, 2);
    step(Key::Down, 3);
    // One call comes from start(), one from resting on 13 March and one from resting on channel 4.
    // The day and the channels passed on the way, 14 March and channels 2 and 3, cost no request.
    EXPECT_EQ(calls(kDay), 3);
    EXPECT_EQ(service.waitForCall(kDay, 3), (ValueList{4, 20240313, devserver::kSubscriber}));
    EXPECT_EQ(title(), rig->channels.getChannelButton(4).channelName);
    EXPECT_EQ(programme().channelID, 4);
    // A change of channel or day keeps to about the same time of day, here within four hours,
    // since programmes differ in when they begin.
    EXPECT_LT(qAbs(programme().start.time().secsTo(hour)), 4 * 3600);

    // Channel 5 is left again before the selection rests, so it is not loaded. Channels 4 and 1
    // were both loaded for 13 March above, which keeps the count at 3.
    press(Key::Down);
    step(Key::Up);
    step(Key::Up, 3);
    EXPECT_EQ(programme().channelID, 1);
    EXPECT_EQ(calls(kDay), 3) << "Both days were at hand";
}

TEST_F(Browsing, TheSecondPressAtAnEndCrossesToTheNeighbouringDay)
{
    start();
    // Home goes to the first row, and the first Up merely meets the end of the list. The Up in the
    // next step is the one that crosses to yesterday, landing on its last row.
    press({Key::Home, Key::Up});
    EXPECT_TRUE(guide().allDataCollected());
    step(Key::Up);
    EXPECT_EQ(programme(), rowsOf(form().grdEPG).last());
    EXPECT_EQ(programme().dateInt, kYesterday);

    // The same rule downwards: the first press stays on yesterday's last row, the second goes to
    // row 0 of today.
    step(Key::Down, 2);
    EXPECT_EQ(form().grdEPG->selectedIndex(), 0);
    EXPECT_EQ(selected<QDate>(form().grdDates), QDate(2024, 3, 15));
}

TEST_F(Browsing, UpAndDownLeaveAnEmptyDay)
{
    start();
    service.gateway.answerWith(kDay, ValueList());
    press(Key::Right);
    step(Key::Down);
    press(Key::Left);
    EXPECT_TRUE(form().grdEPG->list().isEmpty());
    press(Key::Enter);
    EXPECT_TRUE(rig->played.isEmpty());
    // One press is enough here, unlike at the end of a filled list, because there is no row to
    // stop at first.
    step(Key::Up);
    EXPECT_EQ(programme().dateInt, kToday);
}

TEST_F(Browsing, AHiddenProgrammeListPagesByDayAndComesBackByItself)
{
    start();
    clock.advance(100ms);
    form().grdEPG->list().hide();
    // With the rows hidden, a single Up changes the day, although the selection was not at the top
    // of the list.
    step(Key::Up);
    EXPECT_EQ(programme().dateInt, kYesterday);

    form().grdDates->list().hide();
    clock.advance(2s);
    EXPECT_TRUE(form().grdDates->list().isVisible());
}

TEST_F(Browsing, TheRingWrapsAndItsArrowsNameTheNeighbours)
{
    start();
    // Each entry holds the focused list, the left arrow's text and the right arrow's text. The
    // walk starts on grdEPG, so the seventh step comes back to it.
    const QStringList expected[] = {
        {"grdDates", "PROGRAMMES", "NOW ON"}, {"grdNowOn", "GUIDE", "SEARCH"},
        {"grdSearch", "NOW ON", "BOOKMARKS"}, {"grdBookmarks", "SEARCH", "HISTORY"},
        {"grdHistory", "BOOKMARKS", "GUIDE"}, {"tlChannels", "HISTORY", "PROGRAMMES"},
        {"grdEPG", "CHANNELS", "DATES"}};
    for (const QStringList &stop : expected) {
        step(Key::Right);
        const GuideHeader &header = *form().header;
        EXPECT_EQ(
            (QStringList{focused(), header.lblArrowLeft->text(), header.lblArrowRight->text()}),
            stop);
    }
    EXPECT_EQ(calls(kDay), 1);
}

TEST_F(Browsing, TheArrowsShowTheWholeNamesInEveryLanguageAndKeepTheTitleInTheMiddle)
{
    start();
    const auto restore = qScopeGuard([] { Texts::setLocale(u"en_US"_s); });
    const GuideHeader &header = *form().header;
    for (const QString &locale : {u"lt_LT"_s, u"ru_RU"_s, u"ro_RO"_s, u"en_US"_s}) {
        Texts::setLocale(locale);
        // Seven steps are one full turn of the ring, so each language begins and ends on the same
        // stop.
        for (int stop = 0; stop < 7; ++stop) {
            step(Key::Right);
            for (const Label *label : {header.lblArrowLeft, header.lblArrowRight})
                EXPECT_LE(label->sizeHint().width(), label->width()) << qPrintable(label->text());
            EXPECT_NEAR(header.lTitle->geometry().center().x(), header.width() / 2, 1)
                << qPrintable(locale);
        }
    }
}

TEST_F(Browsing, ClosesOnlyOnceSomethingWasChosenAndPassesOtherKeysOn)
{
    start();
    QList<Key> atStage;
    // Records the keys that come up to the stage. Back is expected there once, from press(); the
    // Back of pressKeyboardBack() and the Enter of nextPlay() stay with the guide.
    Keys::onUp(&stage, &guide(), [&](KeyEvent &event) { atStage.append(event.key()); });
    pressKeyboardBack();
    press({Key::M, Key::Digit1, Key::Back});
    EXPECT_TRUE(guide().isVisible());
    nextPlay();
    EXPECT_THAT(atStage, ElementsAre(Key::M, Key::Digit1, Key::Back));

    const std::function<void()> presses[] = {
        [this] { pressKeyboardBack(); },
        [] { press(Key::Escape); },
        [] { press(Key::I); },
        [] { press(Key::MediaStop); },
    };
    for (const auto &pressKey : presses) {
        rig->show();
        // Right after show() the guide still refuses to close. The key has to wait for idle(), or
        // the guide would stay open.
        EXPECT_FALSE(guide().canCloseForm());
        idle();
        pressKey();
        EXPECT_FALSE(guide().isVisible());
    }
}

TEST_F(Browsing, AChannelThatIsNotActiveShowsItsNoticeAndLoadsNothing)
{
    start();
    press(Key::Left);
    step(Key::End);
    EXPECT_EQ(form().grdEPG->list().emptyMessage(), "Not for you");
    EXPECT_TRUE(form().grdEPG->list().isEmpty());
    press(Key::Enter);
    EXPECT_EQ(dismissBox(), "Not for you");
    EXPECT_EQ(focused(), "tlChannels");
    // The one call is from start(). Neither the inactive channel nor the way back to channel 1,
    // whose day is already loaded, adds another.
    EXPECT_EQ(calls(kDay), 1);
    step(Key::Home);
    EXPECT_EQ(programme().channelID, 1);
}

TEST_F(Browsing, ANumberThatNamesNoChannelChangesNothing)
{
    start();
    const int rows = form().grdEPG->list().count();
    for (const int shortcutNumber : {0, 99}) {
        guide().playChannelByShortcut(shortcutNumber);
        // Gives a late box or play a second to turn up before the checks that nothing happened.
        runFor(1s);
        EXPECT_EQ(form().grdEPG->list().count(), rows) << shortcutNumber;
        EXPECT_EQ(programme().channelID, 1);
        EXPECT_TRUE(boxText().isEmpty());
        EXPECT_TRUE(rig->played.isEmpty());
    }
}

TEST_F(Browsing, FinishesLoadingWithoutAnyActiveChannel)
{
    service.gateway.overrideFields(u"getChannelInfo"_s, {{u"ACTIVE"_s, 0}});
    start();
    EXPECT_TRUE(guide().formLoaded());
    EXPECT_EQ(form().grdEPG->list().emptyMessage(), "Not for you");
}

TEST_F(Browsing, AFailedFirstLoadIsTriedAgainOnOk)
{
    service.gateway.fail(kDay);
    launch();
    ASSERT_TRUE(waitFor([&] { return !boxText().isEmpty(); }));
    // The service must work again before the box is dismissed, because its OK sends the request
    // anew.
    service.gateway.heal();
    EXPECT_EQ(dismissBox(), "Connection error");
    idle();
    EXPECT_EQ(programme().dateInt, kToday);
}

TEST_F(Browsing, SaysThatTheServiceIsGoneAndWorksOnceItIsBack)
{
    start();
    // Something is played first so that the guide may be closed later, even while the service is
    // gone.
    nextPlay();
    reopen();
    service.gateway.refuse();
    press(Key::Left);
    step(Key::Down);
    EXPECT_EQ(dismissBox(), "Connection error");
    EXPECT_TRUE(guide().canCloseForm());
    EXPECT_TRUE(form().grdEPG->list().isEmpty());

    service.gateway.heal();
    press(Key::Right);
    // Enter on the empty list loads the day that failed before; channel 2 is still the selected
    // one.
    step(Key::Enter);
    EXPECT_EQ(programme().channelID, 2);
}

TEST_F(Browsing, ATapInTheTouchVariantSelectsTheRowTapped)
{
    start();
    useTouch();
    for (GuideList *area : {form().tlChannels, form().grdDates, form().grdEPG})
        expectTapsToSelectTheirRows(area);
}

TEST_F(Browsing, ADragInTheTouchVariantScrollsAndChoosesNothing)
{
    start();
    useTouch();
    InfoList &list = form().grdEPG->list();
    const int selected = list.selectedIndex();
    const int scrolled = list.verticalScrollPosition();
    QWindow *window = Stage::current()->windowHandle();
    const QPoint from = list.viewport()->mapTo(Stage::current(), list.viewport()->rect().center());
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    // Four moves of 20 pixels drag the list down by 80, so its scroll position must drop by
    // exactly 80.
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(window, from + QPoint(0, 20 * step));
    QTest::mouseRelease(window, Qt::LeftButton, {}, from + QPoint(0, 80));
    settle();
    EXPECT_EQ(list.verticalScrollPosition(), scrolled - 80);
    EXPECT_EQ(list.selectedIndex(), selected);
    clock.advance(600ms);
    EXPECT_TRUE(rig->played.isEmpty());
}

TEST_F(Browsing, FollowsItsChannelThroughAChangeOfOrder)
{
    start(3);
    // The new order puts channel 3 in fifth place, which is index 4. The selection has to follow
    // the channel and not stay at its old index 2.
    rig->channels.applyChannelsOrder(u"7,8,9,10,3"_s);
    emit rig->channels.recreateChannelButtons();
    EXPECT_EQ(form().tlChannels->selectedIndex(), 4);
}

TEST_F(Browsing, AFirstTapSelectsAndASecondOpens)
{
    start();
    const int earlier = form().grdEPG->selectedIndex() - 2;
    // The first click must not scroll the list, otherwise the second click could meet another row
    // at the same place.
    const int scrolled = form().grdEPG->list().verticalScrollPosition();
    clickRow(form().grdEPG, earlier);
    EXPECT_TRUE(rig->played.isEmpty());
    EXPECT_EQ(form().grdEPG->list().verticalScrollPosition(), scrolled);
    EXPECT_EQ(nextPlay([&] { clickRow(form().grdEPG, earlier); }).itemID, programme().itemID);

    reopen();
    clickRow(form().tlChannels, 2);
    idle();
    EXPECT_EQ(focused(), "tlChannels");
    EXPECT_EQ(programme().channelID, 3);
    clickRow(form().grdDates, form().grdDates->selectedIndex() - 1);
    idle();
    EXPECT_EQ(programme().dateInt, kYesterday);
    // Row 2 of the strip, channel 3, is already selected, so this click counts as the second one
    // and plays the channel live.
    EXPECT_TRUE(nextPlay([&] { clickRow(form().tlChannels, 2); }).requestLive_);

    reopen();
    const GuideHeader &header = *form().header;
    for (QWidget *control : std::initializer_list<QWidget *>{
             header.btnMenu, header.btnChannelList, header.btnSettings, header.lblArrowRight}) {
        click(control);
    }
    // The three buttons are recorded in the order clicked. The fourth control, the right arrow,
    // leaves no record and moves the focus to the dates instead.
    EXPECT_THAT(rig->calls, ElementsAre("menu", "channels", "panel 0"));
    EXPECT_EQ(focused(), "grdDates");
    click(header.btnClose);
    EXPECT_FALSE(guide().isVisible());
}

} // namespace
} // namespace orvelin::test
