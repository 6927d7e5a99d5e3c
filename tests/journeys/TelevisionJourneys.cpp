#include "Journey.h"
#include "support/base/Files.h"

#include <QDirIterator>

namespace orvelin::test {
namespace {

using namespace GlobalConsts;
using namespace devserver;

using Television = Journey;

TEST_F(Television, FromTheFirstRunToAZoomedPictureAndTheNextStart)
{
    start();
    logInByKeyboard();
    ASSERT_TRUE(waitFor([&] { return showsWindow(700); }));
    runFor(500ms);
    screenshot("journey-chooser");
    keys({"Return"});
    waitUntilReady();
    screenshot("journey-menu");

    keys({"1"});
    ASSERT_TRUE(pictureMoves(kPlainChannel));
    keys({"space"});
    ASSERT_TRUE(pictureStands());
    keys({"space"});
    ASSERT_TRUE(pictureMoves(kPlainChannel));

    keys({"c"});
    const int live = counter().value().second;
    ASSERT_TRUE(waitFor([&] {
        return counter().value_or(PictureCounter{0, live}).second < live - 40;
    }));
    ASSERT_TRUE(pictureMoves(kPlainChannel));
    const int rewound = counter().value().second;
    keys({"Right"});
    EXPECT_TRUE(
        waitFor([&] { return counter().value_or(PictureCounter()).second > rewound + 25; }, 20s));

    // Paused, only what the key brings up can change the screen.
    ASSERT_TRUE(pictureMoves(kPlainChannel));
    keys({"space"});
    runFor(7s);
    const QImage bare = display.grab();
    keys({"Up"});
    EXPECT_TRUE(waitFor([&] { return differs(bare, {200, 600, 880, 30}); }));
    screenshot("journey-info");

    keys({"1", "5"});
    ASSERT_TRUE(pictureMoves(6));
    const QImage fitted = display.grab();
    for (const char *key : {"m", "6", "3", "m"}) {
        keys({key});
        runFor(1s);
    }
    screenshot("journey-zoom");
    EXPECT_TRUE(differs(fitted, {0, 135, 1280, 28}))
        << "zooming stretches the dark strip over these lines";

    start();
    waitUntilReady(2);
    for (QDirIterator files(dataDir.path(), QDir::Files); files.hasNext();)
        EXPECT_FALSE(readFile(files.next()).contains(service.account().password.toUtf8()));
}

TEST_F(Television, ALockedChannelAsksForItsPinAndAPreviewEnds)
{
    rememberLogin(GUI_STYLE_STB);
    start();
    waitUntilReady();
    typeChannel(kLockedChannel);
    runFor(3s);
    screenshot("journey-pin");
    EXPECT_TRUE(service.mainServer.batches().isEmpty());
    display.input({"type", service.account().pin});
    keys({"Down", "Return"});
    ASSERT_TRUE(pictureMoves(kLockedChannel));

    typeChannel(kPreviewChannel);
    ASSERT_TRUE(pictureMoves(kPreviewChannel));
    EXPECT_TRUE(waitFor([&] { return !counter(); }));
}

TEST_F(Television, AForcedRestartKeepsTheCommandLineAndResumesOnce)
{
    rememberLogin(GUI_STYLE_STB);
    service.gateway.overrideFields("getAppSettings", {{"TIMER_SHUTDOWN", 15}});
    start();
    waitUntilReady();
    typeChannel(kSdChannel);
    ASSERT_TRUE(pictureMoves(kSdChannel));

    service.gateway.restoreAnswers();
    service.waitForCall("terminateSession");
    waitUntilReady(2);
    EXPECT_TRUE(pictureMoves(kSdChannel));

    powerOff();
    service.mainServer.clearRequests();
    start();
    waitUntilReady(3);
    runFor(2s);
    EXPECT_TRUE(service.mainServer.batches().isEmpty());
}

} // namespace
} // namespace orvelin::test
