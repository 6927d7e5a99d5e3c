/*
 * Routes Qt's log messages through one handler, which keeps the program's lines for a living
 * capture, turns failed checks into test failures and passes on what is left. A category filter
 * keeps the checks enabled under any rules. The capture and the expected check work by setting
 * shared state that the handler reads, each under its own mutex, since messages can come from any
 * thread.
 */
#include "support/base/Tracing.h"

#include "platform/base/Literals.h"

#include <QLoggingCategory>
#include <QMutex>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>

namespace orvelin::test {
namespace {

QtMessageHandler g_formerHandler = nullptr;
QLoggingCategory::CategoryFilter g_formerFilter = nullptr;
std::atomic<bool> g_checkOutsideTests = false;

/// What the living capture has kept.
struct Captured
{
    QMutex mutex;
    bool capturing = false;
    QStringList lines;
};
Captured g_captured;

/// The line of the check that the living ExpectedCheck declares, and how often it came.
struct Expected
{
    QMutex mutex;
    QString line;
    int heard = 0;
};
Expected g_expected;

bool wasExpected(const QString &message)
{
    const QMutexLocker lock(&g_expected.mutex);
    // An empty line means that nothing is declared, and must be ruled out because every message
    // starts with an empty string. For the condition n > 0 the prefix is: Failed check "n > 0" at,
    // so the place that follows does not matter.
    if (g_expected.line.isEmpty() || !message.startsWith(g_expected.line))
        return false;
    ++g_expected.heard;
    return true;
}

bool isCheck(const char *category)
{
    return category && std::strcmp(category, kCheckCategory) == 0;
}

bool isOurs(const char *category)
{
    // The dot is part of the eight characters compared, so "orvelin.net" is ours and "orvelinx" is
    // not.
    return category
           && (std::strcmp(category, "orvelin") == 0 || std::strncmp(category, "orvelin.", 8) == 0);
}

/// Applies the rules, and then hears the checks even where the rules silence them.
void hearChecks(QLoggingCategory *category)
{
    // Still null while installFilter makes its first pass over the existing categories, as its
    // return value is not stored yet.
    if (g_formerFilter)
        g_formerFilter(category);
    if (isCheck(category->categoryName()))
        category->setEnabled(QtWarningMsg, true);
}

void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    bool captured = false;
    if (isOurs(context.category)) {
        const QMutexLocker lock(&g_captured.mutex);
        if (g_captured.capturing) {
            g_captured.lines.append(QString::fromLatin1(context.category) + u": "_s + message);
            captured = true;
        }
    }
    // The capture's lock is released by now. Being captured does not excuse a check: its line is
    // kept and it is still judged here.
    if (isCheck(context.category)) {
        if (wasExpected(message))
            return;
        // With no test running there is none to fail, so the flag records it for a later query.
        if (!testing::UnitTest::GetInstance()->current_test_info())
            g_checkOutsideTests = true;
        ADD_FAILURE() << kCheckCategory << ": " << message.toStdString();
    } else if (!captured && g_formerHandler) {
        g_formerHandler(type, context, message);
    }
}

} // namespace

void failTestsOnChecks()
{
    // A second call would store this handler as its own former one, and a message passed on would
    // recurse without end.
    g_formerHandler = qInstallMessageHandler(handle);
    g_formerFilter = QLoggingCategory::installFilter(hearChecks);
}

bool checkFailedOutsideTests()
{
    return g_checkOutsideTests;
}

ExpectedCheck::ExpectedCheck(const char *condition, int times)
    : m_times(times)
{
    const QMutexLocker lock(&g_expected.mutex);
    EXPECT_TRUE(g_expected.line.isEmpty()) << "one expected check at a time";
    // As the check writes it.
    g_expected.line = uR"(Failed check "%1" at )"_s.arg(QLatin1StringView(condition));
    g_expected.heard = 0;
}

ExpectedCheck::~ExpectedCheck()
{
    const QMutexLocker lock(&g_expected.mutex);
    // Too many failures are as wrong as too few. The line is cleared only afterwards, as the
    // message shows it.
    EXPECT_EQ(g_expected.heard, m_times)
        << "the check that should fail: " << g_expected.line.toStdString();
    g_expected.line.clear();
}

TraceCapture::TraceCapture(const QString &rules)
{
    {
        const QMutexLocker lock(&g_captured.mutex);
        EXPECT_FALSE(g_captured.capturing) << "one capture at a time";
        g_captured.capturing = true;
        g_captured.lines.clear();
    }
    // Capturing is on before the rules open any category, so no early line is missed. The
    // destructor goes the opposite way.
    QLoggingCategory::setFilterRules(rules);
}

TraceCapture::~TraceCapture()
{
    QLoggingCategory::setFilterRules({});
    const QMutexLocker lock(&g_captured.mutex);
    g_captured.capturing = false;
}

QStringList TraceCapture::lines() const
{
    const QMutexLocker lock(&g_captured.mutex);
    return g_captured.lines;
}

QString TraceCapture::text() const
{
    return lines().join(u'\n');
}

} // namespace orvelin::test
