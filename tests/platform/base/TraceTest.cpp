#include "platform/base/Trace.h"

#include <gmock/gmock.h>

namespace orvelin {
namespace {

ORVELIN_TRACE_CATEGORY(lcTraceTest, "orvelin.tracetest")

QStringList g_lines;

void keepLine(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    g_lines.append(QString::fromLatin1(context.category) + u": "_qs + message);
}

/// Keeps what is written while it lives, under the logging rules given.
class Capture
{
public:
    explicit Capture(const QString &rules)
        : m_previous(qInstallMessageHandler(keepLine))
    {
        g_lines.clear();
        QLoggingCategory::setFilterRules(rules);
    }
    ~Capture()
    {
        QLoggingCategory::setFilterRules({});
        qInstallMessageHandler(m_previous);
    }

private:
    QtMessageHandler m_previous;
};

int checkedHalf(int value)
{
    ORVELIN_CHECK(value % 2 == 0, return -1);
    return value / 2;
}

TEST(Trace, SaysNothingUnlessTheRulesTurnItOn)
{
    {
        const Capture capture({});
        qCInfo(lcTraceTest) << "a line";
        EXPECT_EQ(checkedHalf(3), -1);
    }
    EXPECT_THAT(g_lines, testing::IsEmpty());

    {
        const Capture capture(u"orvelin.*=true"_qs);
        qCInfo(lcTraceTest) << "a line";
    }
    EXPECT_THAT(g_lines, testing::ElementsAre(u"orvelin.tracetest: a line"_qs));
}

TEST(Trace, AFailedCheckNamesItsConditionAndPlaceAndRecovers)
{
    const Capture capture(u"orvelin.check=true"_qs);
    EXPECT_EQ(checkedHalf(8), 4);
    EXPECT_THAT(g_lines, testing::IsEmpty());

    EXPECT_EQ(checkedHalf(3), -1);
    ASSERT_EQ(g_lines.size(), 1);
    EXPECT_THAT(g_lines[0].toStdString(),
                testing::MatchesRegex(
                    R"(orvelin\.check: Failed check "value % 2 == 0" at .*TraceTest\.cpp:[0-9]+)"));
}

} // namespace
} // namespace orvelin
