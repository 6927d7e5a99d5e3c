/*
 * Checks when trace lines appear and how a failed check reports itself, recovers and reaches the
 * tests. Two small functions fail their checks on odd or negative input, and the tests compare the
 * captured lines and the test failures that result. A failure counts against the running test
 * unless an ExpectedCheck in scope has announced it.
 */
#include "platform/base/Trace.h"
#include "support/base/Tracing.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <cmath>
#include <thread>

namespace orvelin {
namespace {

ORVELIN_TRACE_CATEGORY(lcTraceTest, "orvelin.tracetest")

int checkedHalf(int value)
{
    // When the condition is false the second argument runs: 3 leaves a remainder of 1, so -1 is
    // returned and the halving is skipped.
    ORVELIN_CHECK(value % 2 == 0, return -1);
    return value / 2;
}

double checkedRoot(double value)
{
    ORVELIN_CHECK(value >= 0, return 0);
    return std::sqrt(value);
}

TEST(Trace, SaysNothingUnlessTheRulesTurnItOn)
{
    {
        const test::TraceCapture capture({});
        qCInfo(lcTraceTest) << "a line";
        EXPECT_THAT(capture.lines(), testing::IsEmpty());
    }
    const test::TraceCapture capture(u"orvelin.*=true"_qs);
    qCInfo(lcTraceTest) << "a line";
    EXPECT_THAT(capture.lines(), testing::ElementsAre(u"orvelin.tracetest: a line"_qs));
}

TEST(Trace, AFailedCheckNamesItsConditionAndPlaceAndRecovers)
{
    const test::TraceCapture capture(u"orvelin.check=true"_qs);
    EXPECT_EQ(checkedHalf(8), 4);
    EXPECT_THAT(capture.lines(), testing::IsEmpty());

    {
        const test::ExpectedCheck expected("value % 2 == 0");
        EXPECT_EQ(checkedHalf(3), -1);
    }
    ASSERT_EQ(capture.lines().size(), 1);
    // Relative to the source tree, as the program holds no path of the machine that built it.
    EXPECT_THAT(capture.lines()[0].toStdString(),
                testing::MatchesRegex(R"(orvelin\.check: Failed check "value % 2 == 0" at )"
                                      R"(tests/platform/base/TraceTest\.cpp:[0-9]+)"));
}

TEST(Trace, TestsHearEveryFailedCheckWhateverTheRules)
{
    for (const QString &rules : {QString(), u"orvelin.*=false"_qs, u"*=false"_qs}) {
        SCOPED_TRACE(rules.toStdString());
        const test::TraceCapture capture(rules);
        EXPECT_NONFATAL_FAILURE(checkedHalf(3), "orvelin.check: Failed check");
        EXPECT_EQ(capture.lines().size(), 1);
    }
    // The plain macro catches failures of its own thread only. The join belongs inside the
    // statement, so that the failure comes while it is being watched for.
    EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(std::thread([] { checkedHalf(5); }).join(),
                                           "orvelin.check: Failed check");
}

TEST(Trace, ACheckThatFailsOnPurposeIsDeclaredAndMustCome)
{
    {
        // Two failures are announced, and one of them comes from another thread, so the count must
        // span threads.
        const test::ExpectedCheck expected("value % 2 == 0", 2);
        checkedHalf(3);
        std::thread([] { checkedHalf(5); }).join();
    }
    EXPECT_NONFATAL_FAILURE(
        {
            const test::ExpectedCheck expected("value % 2 == 0");
            checkedHalf(4);
        },
        "the check that should fail");
    // It excuses no other.
    EXPECT_NONFATAL_FAILURE(
        {
            const test::ExpectedCheck expected("value % 2 == 0");
            checkedHalf(3);
            checkedRoot(-1);
        },
        "orvelin.check: Failed check \"value >= 0\"");
}

} // namespace
} // namespace orvelin
