/*
 * Checks free helper functions for dates, versions, wording, rows and touch regions, and the
 * languages of the agents, mostly with tables of input and expected result. The helpers are called
 * directly without a fixture, and only the log time needs a clock set by hand. Many rows pin down
 * what malformed or borderline input gives.
 */
#include "core/AgentTraits.h"
#include "core/GlobalConsts.h"
#include "core/funcs/Dates.h"
#include "core/funcs/Rows.h"
#include "core/funcs/Versions.h"
#include "core/funcs/Wording.h"
#include "support/base/ManualClock.h"
#include "support/base/Printers.h"

#include <gmock/gmock.h>

namespace orvelin::test {
namespace {

using namespace GlobalConsts;
using namespace GlobalFuncs;

TEST(Dates, ServerTextsAreLocalTime)
{
    const QDateTime expected(QDate(2024, 1, 5), QTime(6, 7, 8));
    EXPECT_EQ(dateTimeStringToDate(u"2024-01-05 06:07:08"_s), expected);
    EXPECT_EQ(dateTimeStringToDate(u"2024-1-5 6:7:8"_s), expected);
    EXPECT_EQ(dateTimeStringToDate(u"2024-01-05 06:07:08.0"_s), expected);
    // 6 * 60 + 7 = 367; the seconds are dropped.
    EXPECT_EQ(minutesOfDay(expected), 367);
}

TEST(Dates, AMalformedTextGivesAnInvalidDate)
{
    for (const char *text : {"", "2024-01-05", "2024-01 06:07:08", "2024-01-05 06:07",
                             "2024-13-05 06:07:08", "a-b-c d:e:f", "99999999999-01-05 06:07:08"}) {
        EXPECT_FALSE(dateTimeStringToDate(QString::fromUtf8(text)).isValid()) << text;
        EXPECT_EQ(dateTimeStringToDayTimeSeconds_({}, QString::fromUtf8(text)), 0) << text;
    }
    EXPECT_FALSE(intToDate(0).isValid());
    EXPECT_EQ(dateToInt(QDateTime()), 0);
    // The number is year * 10000 + month * 100 + day. This year would overflow an int, so it is
    // held at 9999, while month and day stay.
    EXPECT_EQ(dateToInt(QDate(5881634, 2, 3)), 99990203);
}

TEST(Dates, DayNumbersConvertBothWaysAndCarryIntoTheNextMonth)
{
    QDateTime date(QDate(2024, 1, 31), QTime(23, 59));
    EXPECT_EQ(dateToInt(date), 20240131);
    EXPECT_EQ(intToDate(20240105), QDateTime(QDate(2024, 1, 5), QTime(0, 0)));
    incDateByDays(date, 1);
    EXPECT_EQ(date, QDateTime(QDate(2024, 2, 1), QTime(23, 59)));
}

TEST(Dates, AnotherDayOfTheMonthAddsOneDayOfSeconds)
{
    const QString reference = u"2024-01-05 06:00:00"_s;
    // 86400 for the other day plus 1800 for half past midnight. Only the day of the month is
    // compared: the same day a month later adds nothing. The reference's own time of 06:00 plays
    // no part.
    EXPECT_EQ(dateTimeStringToDayTimeSeconds_(reference, u"2024-01-06 00:30:00"_s), 88200);
    EXPECT_EQ(dateTimeStringToDayTimeSeconds_(reference, u"2024-01-05 00:30:00"_s), 1800);
    EXPECT_EQ(dateTimeStringToDayTimeSeconds_(reference, u"2024-02-05 00:30:00"_s), 1800);
}

TEST(Dates, DurationsDropTheirFraction)
{
    // The padded form fills missing hours with three blanks and the rest with zeros; the bare form
    // leaves out both. Hours are not cut at two digits, as 360000 s is 100 h.
    const struct
    {
        double seconds;
        QString padded, bare;
    } cases[] = {
        {0, u"   00:00"_s, u"0"_s},
        {59.9, u"   00:59"_s, u"59"_s},
        {65, u"   01:05"_s, u"1:5"_s},
        {3605, u"01:00:05"_s, u"1:0:5"_s},
        {360000, u"100:00:00"_s, u"100:0:0"_s},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(convertSToMMSS(c.seconds), c.padded);
        EXPECT_EQ(formatSecondsToTimeString(c.seconds), c.bare);
    }
    EXPECT_EQ(secsToHoursMins(5400), u"1h : 30m"_s);

    const ManualClock clock(QDateTime(QDate(2024, 1, 5), QTime(9, 5, 3, 42)));
    EXPECT_EQ(getTimeForLog(), u"09:05:03.042"_s);
}

TEST(Versions, MatchExactlyOrWithinAnInclusiveRange)
{
    // Parts compare as numbers, so 1.9.9 lies below 1.11.2, and 011b reads as 11. The count of
    // parts must agree: 1.11 does not match 1.11.0, and a range with an end of two parts or with
    // three ends matches nothing. The part x passes within a range but does not equal even itself.
    const struct
    {
        const char *version, *range;
        bool compliant;
    } cases[] = {
        {"1.11.2", "1.11.2", true},
        {"1.11.2", "1.11.3", false},
        {"1.11.2", "1.10.0-1.11.5", true},
        {"1.11.2", "1.10.0 - 1.11.2", true},
        {"1.11.2", "1.9.9-2.0.0", true},
        {"1.12.0", "1.10.0-1.11.5", false},
        {"1.9.9", "1.10.0-1.11.5", false},
        {"1.11", "1.11.0", false},
        {"1.11.2", "1.0.0-1.11.2-2.0.0", false},
        {"1.11.2", "1.0.0-2.0", false},
        {"1.11.2", "", false},
        {"1.11.x", "1.11.0-1.12.0", true},
        {"1.11.x", "1.11.x", false},
        {"1.011b.2", "1.11.2", true},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(isVersionCompliant(QString::fromUtf8(c.version), QString::fromUtf8(c.range)),
                  c.compliant)
            << c.version << " in " << c.range;
    }
}

TEST(Versions, TheRuntimeNumberIsMajorTimesTenPlusMinor)
{
    EXPECT_EQ(getAFPVersion(u"LNX 11,2,202,235"_s), 112);
    // 11 * 10 + 10 = 120, the same number that 12,0 would give. A major version that is no number
    // gives 0, and a text without platform or minor version gives -1.
    EXPECT_EQ(getAFPVersion(u"WIN 11,10,0,0"_s), 120);
    EXPECT_EQ(getAFPVersion(u"WIN x,1"_s), 0);
    EXPECT_EQ(getAFPVersion(u"WIN 11"_s), -1);
    EXPECT_EQ(getAFPVersion(u"11,2"_s), -1);
}

TEST(Wording, AReadyTextPassesThroughLocalisation)
{
    EXPECT_EQ(localizeString(u"Žinios"_s), u"Žinios"_s);
    EXPECT_EQ(localizeString(u"alert.header.error"_s), u"Error"_s);
}

TEST(Wording, AnAddressLosesItsFileAndEmptySegments)
{
    // The doubled slash of the scheme stays, the one in the path is reduced to one.
    EXPECT_EQ(cleanupAppURL(u"https://tv.example//app/index.html"_s), u"https://tv.example/app/"_s);
    EXPECT_EQ(cleanupAppURL(u"index.html"_s), QString());
}

TEST(Rows, AreFoundLooselyAndSortedStably)
{
    const auto row = [](const Value &id, const char *name) {
        return Value(ValueRecord{{u"ID"_s, id}, {u"NAME"_s, name}});
    };
    ValueList rows{row("10", "a"), row(9, "b"), row(10, "c")};
    // The number 10 finds the text "10", and the first match wins over the later row c.
    EXPECT_EQ(findInCollection(rows, findInCollectionFunction(u"ID"_s, 10)), rows[0]);
    EXPECT_TRUE(findInCollection(rows, findInCollectionFunction(u"ID"_s, 8)).isNull());

    arrayCollectionSort(rows, u"ID"_s, true);
    // By number 9 comes before 10, where text order would put it last. Rows a and c count as equal
    // and keep their order.
    EXPECT_EQ(rows, (ValueList{row(9, "b"), row("10", "a"), row(10, "c")}));
}

TEST(TouchRegions, IncludeTheirOuterBounds)
{
    // Thirds of 600 x 300 are 200 wide and 100 high. The lines at y 100 and 200 belong to the top
    // and bottom, those at x 200 and 400 to the left and right, so the centre begins at 201, 101.
    // The outer halves of the sides, up to 100 and from 500, are regions of their own.
    const struct
    {
        double x, y;
        int region;
    } cases[] = {
        {0, 100, TOUCH_REG_TOPMID},      {599, 200, TOUCH_REG_BOTMID},
        {100, 150, TOUCH_REG_MIDLEFT2},  {200, 150, TOUCH_REG_MIDLEFT},
        {201, 101, TOUCH_REG_MIDMID},    {400, 150, TOUCH_REG_MIDRIGHT},
        {500, 199, TOUCH_REG_MIDRIGHT2},
    };
    for (const auto &c : cases)
        EXPECT_EQ(calcTouchRegion(600, 300, c.x, c.y), c.region) << c.x << ", " << c.y;
}

TEST(Agents, OfferOnlyTheirOwnLanguages)
{
    // A language that the agent does not offer, or none at all, falls back to the agent's own
    // first choice: LT for AGENT_RUKSO, RO for AGENT_LOTRA. An unknown agent gets EN and keeps its
    // number.
    const struct
    {
        int agent, language;
        QLatin1StringView locale;
    } cases[] = {
        {AGENT_RUKSO, VALUE_NOT_SET, LOCALE_LT},
        {AGENT_RUKSO, LANGUAGE_RU, LOCALE_RU},
        {AGENT_RUKSO, LANGUAGE_RO, LOCALE_LT},
        {AGENT_LOTRA, LANGUAGE_RU, LOCALE_RO},
        {AGENT_LOTRA, LANGUAGE_EN, LOCALE_EN},
        {AGENT_NESKO, LANGUAGE_LT, LOCALE_EN},
        {99, LANGUAGE_EN, LOCALE_EN},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(AgentTraits::of(c.agent).localeFor(c.language) == c.locale) << c.agent;
    EXPECT_EQ(AgentTraits::of(99).number, 99);
}

} // namespace
} // namespace orvelin::test
