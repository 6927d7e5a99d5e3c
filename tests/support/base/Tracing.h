#pragma once

#include <QString>
#include <QStringList>

namespace orvelin::test {

/// The category on which a failed check is written.
inline constexpr char kCheckCategory[] = "orvelin.check";

/// From now on every failed check of this process is heard, whatever the logging rules say, and
/// fails the test that runs, unless an ExpectedCheck declares it. The test main calls this once,
/// before any test.
void failTestsOnChecks();

/// Whether a check failed while no test was running, after the tests or between them.
bool checkFailedOutsideTests();

/// Declares, while it lives, that the check on `condition` (as written in the source) fails on
/// purpose, `times` times, on any thread: those fail no test, but the test fails unless they came.
/// Other checks fail the test as ever. One lives at a time.
class ExpectedCheck final
{
public:
    explicit ExpectedCheck(const char *condition, int times = 1);
    ~ExpectedCheck();
    ExpectedCheck(const ExpectedCheck &) = delete;
    ExpectedCheck &operator=(const ExpectedCheck &) = delete;

private:
    int m_times;
};

/// Keeps, while it lives, the lines that this process writes on the program's categories that
/// `rules` turn on, or that are heard without any rule, (in the syntax of QT_LOGGING_RULES), each
/// as "category: message", from any thread. One lives at a time.
class TraceCapture final
{
public:
    explicit TraceCapture(const QString &rules);
    ~TraceCapture();
    TraceCapture(const TraceCapture &) = delete;
    TraceCapture &operator=(const TraceCapture &) = delete;

    /// So far.
    QStringList lines() const;
    /// All the lines so far, one a line.
    QString text() const;
};

} // namespace orvelin::test
