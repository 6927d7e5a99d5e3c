#include "guide/GuideDay.h"

#include "core/funcs/Dates.h"
#include "guide/NowOnRow.h"
#include "platform/base/Literals.h"
#include "support/base/Printers.h"
#include "support/base/TimeZone.h"

#include <gmock/gmock.h>

namespace orvelin::test {
namespace {

struct Entry
{
    const char *start;
    int offset;
    int duration;
    const char *file = "a.flv";
};

/// Item ids count from 1.
GuideDay dayOf(const QString &date, std::initializer_list<Entry> entries)
{
    ValueList rows;
    for (const Entry &entry : entries) {
        rows.append(ValueRecord{{u"ITEM_ID"_s, rows.size() + 1},
                                {u"EPG_DATE_INT"_s, QString(date).remove(u'-')},
                                {u"TIME_STR"_s, QString(date + u' ' + QLatin1String(entry.start))},
                                {u"FILE_NAME"_s, entry.file},
                                {u"START_OFFSET"_s, entry.offset},
                                {u"DURATION"_s, entry.duration}});
    }
    return GuideDay::fromAnswer(7, 0, rows);
}

GuideDay dayOf(std::initializer_list<Entry> entries)
{
    return dayOf(u"2024-03-15"_s, entries);
}

QDateTime at(const char *time)
{
    return GlobalFuncs::dateTimeStringToDate(u"2024-03-15 "_s + QLatin1String(time));
}

QDateTime utc(int month, int day, int hour, int minute)
{
    return QDateTime({2024, month, day}, {hour, minute}, Qt::UTC).toLocalTime();
}

TEST(GuideDay, TakesItsDateFromTheRowsAndGivesThemItsChannel)
{
    const GuideDay day = dayOf({{"10:00:00", 0, 60}});
    EXPECT_EQ(day.dateInt, 20240315);
    EXPECT_EQ(day.rows[0].channelID, 7);
    EXPECT_EQ(GuideDay::fromAnswer(7, 20240101, ValueList{Value()}).dateInt, 20240101);
}

TEST(GuideDay, FindsTheProgrammeAtAnOffsetUnlessAPauseFollowsIt)
{
    const GuideDay day = dayOf({{"10:00:00", 100, 97},
                                {"10:01:40", 200, 96},
                                {"10:03:20", 300, 100, "b.flv"},
                                {"10:05:00", 400, 100}});
    const std::pair<int, int> cases[] = {{99, 0},  {100, 1}, {199, 1},
                                         {200, 0}, {350, 0}, {9999, 4}};
    for (const auto &[offset, itemID] : cases) {
        const GuideRow *row = day.programmeAt(u"a.flv"_s, offset);
        EXPECT_EQ(row ? row->itemID : 0, itemID) << offset;
    }
    EXPECT_EQ(day.endOffset(), 500);
}

TEST(GuideDay, HoldsARowOfItsLaterRecording)
{
    const GuideDay day = dayOf({{"10:00:00", 0, 60}, {"11:00:00", 30, 60, "b.flv"}});
    GuideRow hit = day.rows[1];
    EXPECT_TRUE(day.holds(hit));
    hit.startOffset = 0;
    EXPECT_FALSE(day.holds(hit));
    EXPECT_FALSE(day.getItemFromEpgByStartTime(u"2024-03-15 11:00"_s));
}

TEST(GuideDay, TheLatestProgrammeIsLiveUntilAMinuteIntoAPause)
{
    const GuideDay day = dayOf({{"10:00:00", 0, 595},
                                {"10:10:00", 600, 300},
                                {"10:20:00", 1200, 600},
                                {"no time", 1800, 600}});
    const struct
    {
        const char *time;
        int itemID;
        bool live;
    } cases[] = {{"10:00:00", 1, true},  {"10:09:59", 1, true}, {"10:15:50", 2, true},
                 {"10:16:10", 2, false}, {"10:30:50", 3, true}, {"10:31:10", 3, false}};
    for (const auto &expected : cases) {
        const auto onAir = day.latestAt(at(expected.time), false);
        ASSERT_TRUE(onAir) << expected.time;
        EXPECT_EQ(onAir->row.itemID, expected.itemID) << expected.time;
        EXPECT_EQ(onAir->live, expected.live) << expected.time;
        EXPECT_EQ(onAir->row.bmOffset, 0);
    }
    EXPECT_FALSE(day.latestAt(at("09:59:59"), false));

    const auto delayed = day.latestAt(at("10:12:00"), true);
    EXPECT_FALSE(delayed->live);
    EXPECT_EQ(delayed->row.bmOffset, 120);
}

TEST(GuideDay, TellsTheTwoRunsOfTheAutumnHourApart)
{
    const TimeZone vilnius("Europe/Vilnius");
    const GuideDay day = dayOf(u"2024-10-27"_s, {{"02:30:00", 0, 2400},
                                                 {"03:10:00", 2400, 3600},
                                                 {"03:10:00", 6000, 3600},
                                                 {"04:10:00", 9600, 600}});
    EXPECT_EQ(day.latestAt(utc(10, 27, 0, 30), false)->row.itemID, 2);
    EXPECT_EQ(day.latestAt(utc(10, 27, 1, 30), false)->row.itemID, 3);
    EXPECT_EQ(day.latestAt(utc(10, 27, 1, 5), true)->row.bmOffset, 55 * 60);
}

TEST(GuideDay, AProgrammeAcrossTheSpringChangeStaysLiveHoweverItsLengthIsCounted)
{
    const TimeZone vilnius("Europe/Vilnius");
    for (const int duration : {3600, 7200}) {
        const GuideDay day =
            dayOf(u"2024-03-31"_s, {{"02:30:00", 0, duration}, {"04:30:00", duration, 600}});
        const QDateTime tenToItsEnd = utc(3, 31, 1, 20);
        EXPECT_TRUE(day.latestAt(tenToItsEnd, false)->live) << duration;
        EXPECT_EQ(day.latestAt(tenToItsEnd, true)->row.bmOffset, duration - 600);
    }
}

TEST(NowOnRow, ProgressIsClampedAndEmptyWithoutALength)
{
    NowOnRow row;
    row.start = at("10:00:00");
    EXPECT_EQ(row.progress(at("10:30:00")), 0);
    row.duration = 3600;
    EXPECT_EQ(row.progress(at("10:30:00")), 0.5);
    EXPECT_EQ(row.progress(at("09:00:00")), 0);
    EXPECT_EQ(row.progress(at("12:00:00")), 1);
}

} // namespace
} // namespace orvelin::test
