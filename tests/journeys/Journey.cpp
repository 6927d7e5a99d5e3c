#include "Journey.h"

namespace orvelin::test {

Journey::~Journey()
{
    if (HasFailure())
        screenshot(u"failed-"_s + testing::UnitTest::GetInstance()->current_test_info()->name());
    powerOff();

    const QString printed = output();
    EXPECT_FALSE(printed.contains(u"Sanitizer") || printed.contains(u"runtime error")) << printed;
    const devserver::Account &account = service.account();
    for (const QString &secret : {account.password, account.loginToken})
        EXPECT_TRUE(secret.isEmpty() || !printed.contains(secret)) << printed;
}

} // namespace orvelin::test
