/*
 * Checks what the web guide does around a playing programme: starting it from a click or a link,
 * marking its row, following the clock, handling keys, and showing stream figures and
 * descriptions. The tests open the panel through PanelTest, act on it by mouse, keys or direct
 * calls, and read the item handed on for playing. Two of them count paints or layout requests, and
 * for these the events still pending are processed before the count is read.
 */
#include "PanelTest.h"
#include "controls/ClickableLabel.h"
#include "core/JexToolTip.h"
#include "platform/ui/Keys.h"
#include "support/ui/PaintCounter.h"

namespace orvelin::test {
namespace {

using namespace GlobalConsts;
using Playing = PanelTest;

/// Counts the events of one type that reach any of the widgets.
class EventCounter final : public QObject
{
public:
    // Installing the same filter twice on one object only moves it, so a widget listed twice is
    // still counted once per event.
    EventCounter(std::initializer_list<QWidget *> widgets, QEvent::Type type)
        : m_type(type)
    {
        for (QWidget *widget : widgets)
            widget->installEventFilter(this);
    }

    int count() const { return m_count; }

private:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The comparison adds 1 or 0, and returning false lets the event go on to the widget,
        // whose behaviour stays as it was.
        m_count += event->type() == m_type;
        return false;
    }

    QEvent::Type m_type;
    int m_count = 0;
};

TEST_F(Playing, AClickPlaysARowThatHasBegunAndMarksIt)
{
    start();
    // The day's last row has not begun at noon, so it brings a message instead of a play.
    clickCell(int(grid().rows().size()) - 1);
    EXPECT_EQ(dismissBox(), qtTrId("epg.showNotYetBroadcasted"));
    EXPECT_TRUE(rig->played.isEmpty());

    doubleClick(grid().viewport(), cell(2, 2));
    const PlayingItemVO item = nextPlay();
    // A double click consists of two presses, but it must start the programme once only.
    EXPECT_TRUE(rig->played.isEmpty());
    EXPECT_EQ(item.itemID, grid().rows().at(2).itemID);
    EXPECT_FALSE(item.requestLive_);
    EXPECT_EQ(epg->getClickType(), MISCPARS_CLICKTYPE_ITEM);
    EXPECT_TRUE(grid().lookOf(2).playing);

    const GuideRow next = grid().rows().at(3);
    // A position just past the start of row 3 moves the mark there from row 2, without another
    // play.
    ASSERT_TRUE(epg->indicatePlayingItem(next.startOffset + 1));
    EXPECT_TRUE(grid().lookOf(3).playing);
    epg->clearPlayingItem();
    EXPECT_FALSE(grid().lookOf(3).playing);
}

TEST_F(Playing, TheClockRepaintsTheRowsOnlyWhenAProgrammeBegins)
{
    start();
    PlayerSettingsVO &settings = rig->settings;
    const auto tick = [&] {
        clock.advance(1s);
        // The settings take the new time first, since the panel's update works with the time they
        // hold.
        settings.refreshTime();
        epg->updateTime();
        QCoreApplication::processEvents();
    };
    // A start more than 60 seconds away leaves room for the first loop, which stops 20 seconds
    // before the programme begins.
    const auto next = std::ranges::find_if(grid().rows(), [&](const GuideRow &row) {
        return row.start > settings.serverTime().addSecs(60);
    });
    ASSERT_NE(next, grid().rows().end());
    const QDateTime begins = next->start;
    while (settings.serverTime().addSecs(20) < begins)
        tick();
    // Counting covers the last seconds before the start. The second loop ends one second short of
    // it with no paint, and the next two ticks cross it with exactly one.
    const auto *counter = new PaintCounter(grid().viewport());
    while (settings.serverTime().addSecs(1) < begins)
        tick();
    EXPECT_EQ(counter->paints(), 0);
    tick();
    tick();
    EXPECT_EQ(counter->paints(), 1);
}

TEST_F(Playing, TheArrowsWrapAndTheTimeOfDayIsKeptOnOtherChannels)
{
    start();
    press(Key::Up);
    EXPECT_EQ(grid().selectedIndex(), grid().rows().size() - 1);
    // Up from the first row wrapped to the last, so five times Down gives the rows 0, 1, 2, 3 and
    // 4.
    press(Key::Down, 5);
    ASSERT_EQ(grid().selectedIndex(), 4);

    const QDateTime time = grid().selectedRow()->start;
    epg->setSelectedChannel(3);
    idle();
    // Row 0 would have no predecessor for the check below. The selection must be the first row of
    // channel 3 that starts at or after the former row's time.
    ASSERT_GT(grid().selectedIndex(), 0);
    EXPECT_GE(grid().selectedRow()->start, time);
    EXPECT_LT(grid().rows().at(grid().selectedIndex() - 1).start, time);
    epg->grdEPG_ClickHandler();
    EXPECT_EQ(nextPlay().channelID, 3);
}

TEST_F(Playing, OnlyDayAndChannelKeysGoDownToTheApplicationAndAHiddenPanelTakesNone)
{
    start();
    QList<Key> downs;
    QList<Key> ups;
    Keys::onDown(&stage, epg, [&](const KeyEvent &event) { downs.append(event.key()); });
    Keys::onUp(&stage, epg, [&](const KeyEvent &event) { ups.append(event.key()); });
    press({Key::Down, Key::Left, Key::PageUp, Key::T});
    // Down and T are used up by the panel when pressed, while Left and PageUp go on to the stage.
    // The releases of all four keys arrive there.
    EXPECT_EQ(downs, (QList{Key::Left, Key::PageUp}));
    EXPECT_EQ(ups.size(), 4);

    epg->showLastViewedItems();
    epg->hide();
    press(Key::Right);
    EXPECT_EQ(epg->currentTab(), EPG::TAB_LVI);
    // Hidden, the panel keeps its tab, and the key still reaches the stage.
    EXPECT_EQ(ups.last(), Key::Right);
}

TEST_F(Playing, TheLatestProgrammeIsFoundFromAnyDayAndThePanelReturnsToIt)
{
    start();
    epg->jumpOneWeek(true);
    rest();
    epg->setSelectedChannel(2);
    idle();
    epg->playLastAvailableItem();
    // No day is selected until the latest programme's own day is known; the panel stood a week
    // back when the call was made.
    EXPECT_EQ(epg->selectedDateInt(), 0);
    const PlayingItemVO item = nextPlay();
    EXPECT_EQ(item.itemID, service.liveRow(2)[u"ITEM_ID"_s].toInt());
    EXPECT_TRUE(item.requestLive_);
    EXPECT_EQ(epg->getClickType(), MISCPARS_CLICKTYPE_CHANNEL);

    epg->setSelectedChannel(3);
    idle();
    epg->positionPlayingItem();
    // Checked without a wait in between: channel, day and scroll position have to be right when
    // the call returns.
    EXPECT_EQ(epg->selectedChannelID(), 2);
    EXPECT_EQ(epg->selectedDateInt(), kToday);
    const QModelIndex row = grid().model()->index(grid().indexOfItem(item.itemID), 0);
    EXPECT_TRUE(grid().viewport()->rect().contains(grid().visualRect(row)));
}

TEST_F(Playing, AFlipGoesOnWithThePartnerChannel)
{
    start(devserver::kSdChannel);
    clickCell(2);
    const PlayingItemVO before = nextPlay();
    EXPECT_EQ(epg->getSdModeCount(), 2);
    ASSERT_TRUE(epg->flipPlayingItemChannel(50));
    const PlayingItemVO after = nextPlay();
    EXPECT_EQ(epg->selectedChannelID(), devserver::kHdChannel);
    EXPECT_EQ(after.startTimeStr, before.startTimeStr);
    // Playing resumes 3 before the position handed over, so 50 becomes 47, within a programme of
    // the same start time.
    EXPECT_EQ(after.bmOffset, 47);
}

TEST_F(Playing, ABookmarkLinkLoadsItsChannelAndDay)
{
    start();
    epg->playBookmarkByGUID(addBookmark(3, 9000));
    const PlayingItemVO item = nextPlay();
    // The bookmark's second within the day is split between the programme's start and the offset
    // into it, and the sum has to give 9000 again.
    EXPECT_EQ(item.baseStartPos + item.bmOffset, 9000);
    EXPECT_EQ(epg->selectedChannelID(), 3);
    EXPECT_EQ(epg->selectedDateInt(), kYesterday);

    epg->playBookmarkByGUID(u"gone"_s);
    EXPECT_EQ(dismissBox(), qtTrId("epg.linkDoesNotExits"));
}

TEST_F(Playing, AudioLanguagesAndStreamFigures)
{
    start();
    EXPECT_EQ(epg->getChanAudioLangList(), QStringList{u"pagrindinė"_s});
    epg->setAudioLangInfo(u"LT;EN"_s);
    // The list is split at the semicolon, and its first language is the selected one.
    EXPECT_EQ(epg->getChanAudioLangList(), (QStringList{u"LT"_s, u"EN"_s}));
    EXPECT_EQ(epg->getSelectedAudLangNdx(), 0);

    epg->showStreamDelay(0, 7, u"A1"_s);
    const ClickableLabel &buffer = shown<ClickableLabel>("epgStreamInfo");
    // The figure is filled up to two digits after the given prefix, so 7 gives "A107"; a figure of
    // -1 hides the label.
    EXPECT_EQ(buffer.text(), u"A107"_s);
    epg->showStreamDelay(0, -1, u"A1"_s);
    EXPECT_FALSE(buffer.isVisible());

    // Another programme loads: nothing of the last stream stays.
    epg->showStreamDelay(0, 7, u"A1"_s);
    epg->clearStreamDelay();
    EXPECT_FALSE(buffer.isVisible());
    EXPECT_TRUE(buffer.text().isEmpty());
}

TEST_F(Playing, TheClockAndTheStreamFiguresChangeWithoutLayingThePanelOutAgain)
{
    start();
    epg->showStreamDelay(0, 7, u"A1"_s);
    // Works off the layout that the first figure asked for, which would otherwise be counted
    // below.
    QCoreApplication::processEvents();
    const Label &time = shown<Label>("epgClock");
    const ClickableLabel &buffer = shown<ClickableLabel>("epgStreamInfo");
    const auto fits = [](const Label &label) {
        return label.contentsRect().width() >= label.fontMetrics().horizontalAdvance(label.text());
    };
    const QString before = time.text();
    const QRect bufferPlace = buffer.geometry();
    EventCounter layouts({time.parentWidget(), buffer.parentWidget()}, QEvent::LayoutRequest);
    int widthChanges = 0;
    for (int second = 0; second < 4; ++second) {
        const int width = time.width();
        clock.advance(1s);
        epg->updateTime();
        epg->showStreamDelay(0, 8 + second, u"A1"_s);
        QCoreApplication::processEvents();
        // Counts the ticks that changed the clock's width. The layout requests have to match this
        // number, so the stream figure, going from "A108" to "A111", may cause none.
        widthChanges += time.width() != width;
    }
    EXPECT_NE(time.text(), before);
    EXPECT_EQ(buffer.text(), u"A111"_s);
    // Only a clock whose digits take other room has the panel laid out.
    EXPECT_EQ(layouts.count(), widthChanges);
    EXPECT_LT(widthChanges, 4);
    EXPECT_TRUE(fits(time));
    EXPECT_EQ(buffer.geometry(), bufferPlace);

    // A larger type makes the clock wider, and it is laid out for its new size.
    rig->settings.epgFontSize = PlayerSettingsVO::EPG_FONT_SIZE_LARGE;
    epg->setEpgFontSizes();
    QCoreApplication::processEvents();
    EXPECT_TRUE(fits(time));
    EXPECT_GT(layouts.count(), 0);
}

TEST_F(Playing, ADescriptionTouchesThePanelAndLeavesTheControlBarFree)
{
    // Has to be set before the panel opens, since the day's rows are fetched then. The text is
    // long enough to fill whatever height the tip may take.
    service.gateway.overrideFields(QLatin1String(kDay),
                                   {{u"DESCRIPTION"_s, u"Long words. "_s.repeated(600)}});
    start();
    hover(grid().viewport(), cell(6, 2));
    const auto *tip = stage.findChild<JexToolTip *>();
    ASSERT_TRUE(tip);
    // The tip's right edge meets the panel's left edge, and its height leaves 40 pixels free at
    // the bottom of the stage.
    EXPECT_EQ(tip->x() + tip->width(), epg->x());
    EXPECT_EQ(tip->geometry(), QRect(tip->x(), 0, tip->width(), stage.height() - 40));
    epg->hide();
    // Hiding the panel has to remove the tip as well, because the tip is found on the stage.
    EXPECT_FALSE(stage.findChild<JexToolTip *>());
}

} // namespace
} // namespace orvelin::test
