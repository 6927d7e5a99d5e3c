#include "Journey.h"
#include "support/base/Files.h"

namespace orvelin::test {
namespace {

using namespace GlobalConsts;
using Program = Journey;

TEST_F(Program, NamesAMissingSettingAndEnds)
{
    configFile = dataDir.filePath("orvelin.conf");
    writeFile(configFile, readFile(service.configurationPath()).replace("loginSalt", "salt"));
    start();
    EXPECT_EQ(waitForExit(), 2);
    EXPECT_EQ(output(), "orvelin: " + configFile + ": keys/loginSalt is missing\n");
}

TEST_F(Program, SaysThatItHasNoDisplayButHelpsWithoutOne)
{
    environment.remove("DISPLAY");
    start();
    EXPECT_EQ(waitForExit(), 1);
    EXPECT_EQ(output().count(u'\n'), 1) << output();

    start({"--help"});
    EXPECT_EQ(waitForExit(), 0);
    EXPECT_TRUE(output().contains("--data-dir"));
}

TEST_F(Program, LeavesByItsMenuWithTheSessionEndedAndNothingLeaked)
{
    rememberLogin(GUI_STYLE_STB);
    start();
    waitUntilReady();
    keys({"1", "0"});
    ASSERT_TRUE(pictureMoves(devserver::kPlainChannel));
    for (const char *key : {"m", "0", "5"}) {
        keys({key});
        runFor(1s);
    }
    EXPECT_EQ(waitForExit(), 0) << output();
    EXPECT_FALSE(service.gateway.calls("terminateSession").isEmpty());
}

TEST_F(Program, OpensTheUpdaterForAVersionOutOfRange)
{
    rememberLogin(GUI_STYLE_STB);
    const QUrl package = service.gateway.publish("/new.package", QByteArray(100'000, 'p'));
    service.gateway.overrideFields("getAppSettings", {{"PLAYER_VERSION", "2.0.0"},
                                                      {"UPDATE_MESSAGE", ""},
                                                      {"NEW_PLAYER_URL", package.toString()}});
    start();
    EXPECT_TRUE(
        waitFor([&] { return readFile(dataDir.filePath("update.package")).size() == 100'000; }));
    EXPECT_TRUE(service.gateway.calls("getLoginInfo2").isEmpty());
}

TEST_F(Program, StillLogsInByTokenAfterAStartWithTheServiceDown)
{
    rememberLogin(GUI_STYLE_STB);
    service.gateway.fail("getLoginInfo2", devserver::Gateway::Failure::HttpError);
    start();
    service.waitForCall("getLoginInfo2");
    runFor(2s);
    keys({"Return"});
    EXPECT_EQ(waitForExit(), 0) << output();

    service.gateway.heal();
    start();
    service.waitForCall("getPlayerSettings");
}

} // namespace
} // namespace orvelin::test
