/*
 * Ends a journey by switching the program off and judging what it printed, and builds the command
 * line that a journey starts it with.
 */
#include "Journey.h"

namespace orvelin::test {

Journey::~Journey()
{
    if (HasFailure())
        screenshot(u"failed-"_s + testing::UnitTest::GetInstance()->current_test_info()->name());
    // Between the two: the failure's picture needs the program on the screen, while the output
    // should include what it prints as it stops.
    powerOff();

    const QString printed = output();
    EXPECT_FALSE(printed.contains(u"Sanitizer") || printed.contains(u"runtime error")) << printed;
    EXPECT_THAT(failedChecks(), testing::IsEmpty());
    const devserver::Account &account = service.account();
    QStringList secrets{account.password, account.loginToken};
    for (const auto &session : service.state.sessions)
        secrets.append(session.first);
    // An empty secret is passed over, as contains() finds an empty string in any text.
    for (const QString &secret : secrets)
        EXPECT_TRUE(secret.isEmpty() || !printed.contains(secret)) << printed;
}

QStringList ScaledJourney::windowOptions(bool page, QSize asked)
{
    QStringList options;
    if (page)
        options << u"--page"_s << u"https://tv.example/?lang=en"_s;
    if (asked.isValid())
        options << u"--screen"_s << u"%1x%2"_s.arg(asked.width()).arg(asked.height());
    return options;
}

} // namespace orvelin::test
