/*
 * Runs the program as a process of its own and uses it as a viewer would, by keys, then judges it
 * by grabbed screens, the counter read from the picture, the requests the test service recorded
 * and the printed output. What a run should find, such as a remembered login or a changed answer,
 * is put in place before start(). Some tests run the program again on the same data directory, and
 * waitUntilReady() then takes the number of runs so far.
 */
#include "Journey.h"
#include "account/LoginModel.h"
#include "core/SimpleConfiguration.h"
#include "platform/base/FileStore.h"
#include "player/LastItems.h"
#include "support/base/Files.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <random>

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
    // An unreadable picture falls back to live, which is not below live - 40, so only a counter
    // that was really read ends the wait. With live at 500, it has to show 459 or less.
    ASSERT_TRUE(waitFor([&] {
        return counter().value_or(PictureCounter{0, live}).second < live - 40;
    }));
    ASSERT_TRUE(pictureMoves(kPlainChannel));
    const int rewound = counter().value().second;
    // Playing on for the 20 seconds of the wait gains only about 20, so the key must bring the
    // rest. From 100, the counter has to reach 126.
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

    // Nothing is typed this time: the second run has to become ready with what the first one
    // stored.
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
    // Nothing was played before this channel, so an empty list shows that no stream was asked for
    // without the PIN.
    EXPECT_TRUE(service.mainServer.batches().isEmpty());
    display.input({"type", service.account().pin});
    keys({"Down", "Return"});
    ASSERT_TRUE(pictureMoves(kLockedChannel));

    typeChannel(kPreviewChannel);
    ASSERT_TRUE(pictureMoves(kPreviewChannel));
    EXPECT_TRUE(waitFor([&] { return !counter(); }));
}

TEST_F(Television, TheRemotesKeysWorkWhateverHasTheFocus)
{
    rememberLogin(GUI_STYLE_STB);
    start();
    waitUntilReady();
    typeChannel(kPlainChannel);
    ASSERT_TRUE(pictureMoves(kPlainChannel));
    keys({"XF86AudioPlay"});
    EXPECT_TRUE(pictureStands());
    keys({"XF86AudioPlay"});
    ASSERT_TRUE(pictureMoves(kPlainChannel));
    const int live = counter().value().second;
    // The limit is looser than the jump because the picture plays on before it is read: from 300
    // back to 290, anything up to 294 passes.
    keys({"XF86AudioRewind"});
    EXPECT_TRUE(waitFor([&] {
        return counter().value_or(PictureCounter{0, live}).second < live - 5;
    })) << "ten seconds back";

    // Escape released on a button of the PIN dialog does nothing; the remote's Back closes it all
    // the same, and the channel keys work again.
    const QRect dialog(448, 270, 384, 180);
    typeChannel(kLockedChannel);
    runFor(3s);
    keys({"Down"});
    runFor(500ms);
    const QImage onClose = display.grab();
    keys({"Escape"});
    runFor(1500ms);
    // One grab serves both checks: the dialog's area must still match it after Escape and must
    // differ after Back.
    EXPECT_FALSE(differs(onClose, dialog));
    keys({"XF86Back"});
    runFor(1500ms);
    EXPECT_TRUE(differs(onClose, dialog));
    typeChannel(15);
    EXPECT_TRUE(pictureMoves(15));
}

TEST_F(Television, TheRemotesBackLeavesFromTheLoginWindow)
{
    start();
    ASSERT_TRUE(waitFor([&] { return showsWindow(400); }));
    runFor(500ms);
    keys({"XF86Back"});
    EXPECT_EQ(waitForExit(), 0) << output();
}

TEST_F(Television, TheRemotesBackClosesTheLoginsKeyboardAndThenLeaves)
{
    start();
    ASSERT_TRUE(waitFor([&] { return showsWindow(400); }));
    runFor(500ms);
    const QRect middle(540, 300, 200, 120);
    const QImage login = display.grab();
    keys({"Right", "Return"});
    ASSERT_TRUE(waitFor([&] { return differs(login, middle); })) << "no keyboard came";
    runFor(500ms);
    screenshot("journey-login-keyboard");
    const QImage keyboard = display.grab();

    // Twice at once: the pair closes the keyboard alone.
    keys({"XF86Back", "XF86Back"});
    EXPECT_TRUE(waitFor([&] { return differs(keyboard, middle); }));
    // Gives a second Back, had it counted by itself, time to end the program. The middle must then
    // look as it did before the keyboard came.
    runFor(1500ms);
    EXPECT_EQ(program.state(), QProcess::Running) << output();
    EXPECT_FALSE(differs(login, middle));
    keys({"XF86Back"});
    EXPECT_EQ(waitForExit(), 0) << output();
}

TEST_F(Television, LeavesATraceOfItsWorkWithNoSecretInIt)
{
    // It comes with the login answer.
    service.account().pin = u"8062"_s;
    // Has to come before start(), since a process gets its environment at launch. The rule
    // switches on the program's own log categories.
    environment.insert(u"QT_LOGGING_RULES"_s, u"orvelin.*=true"_s);
    start();
    logInByKeyboard();
    ASSERT_TRUE(waitFor([&] { return showsWindow(700); }));
    runFor(500ms);
    keys({"Return"});
    waitUntilReady();
    keys({"1"});
    ASSERT_TRUE(pictureMoves(kPlainChannel));
    powerOff();

    const QString printed = output();
    // These two lines prove that the log was written; on an empty output the searches for secrets
    // below would pass without testing anything.
    EXPECT_THAT(printed.toStdString(), testing::HasSubstr("orvelin.app: Start-up phase: complete"));
    EXPECT_THAT(printed.toStdString(), testing::HasSubstr("orvelin.channels: A line-up of"));
    const devserver::Account &account = service.account();
    EXPECT_FALSE(account.loginToken.isEmpty());
    QStringList secrets{account.password, account.loginToken};
    for (const auto &session : service.state.sessions)
        secrets.append(session.first);
    EXPECT_GE(secrets.size(), 3);
    for (const QString &secret : secrets)
        EXPECT_FALSE(printed.contains(secret, Qt::CaseInsensitive)) << secret;
    // Four digits alone, not as a part of a longer number.
    EXPECT_FALSE(printed.contains(QRegularExpression(uR"((?<!\d)8062(?!\d))"_s))) << printed;
}

TEST_F(Television, AForcedRestartKeepsTheCommandLineAndResumesOnce)
{
    rememberLogin(GUI_STYLE_STB);
    service.gateway.overrideFields("getAppSettings", {{"TIMER_SHUTDOWN", 15}});
    start();
    waitUntilReady();
    typeChannel(kSdChannel);
    ASSERT_TRUE(pictureMoves(kSdChannel));

    // Puts the usual answers back before the program restarts, so that the second run does not get
    // the changed setting too.
    service.gateway.restoreAnswers();
    service.waitForCall("terminateSession");
    // No start() comes before this: the program has restarted by itself, and the channel must play
    // again without a key.
    waitUntilReady(2);
    EXPECT_TRUE(pictureMoves(kSdChannel));

    powerOff();
    // Cleared between the runs so that the earlier playing does not count. After a plain power-off
    // the third run must ask for no stream: only the forced restart resumes the channel.
    service.mainServer.clearRequests();
    start();
    waitUntilReady(3);
    runFor(2s);
    EXPECT_TRUE(service.mainServer.batches().isEmpty());
}

TEST_F(Television, AKillAtAnyMomentLosesNoSettingsResumeListOrLogin)
{
    rememberLogin(GUI_STYLE_STB);
    // A programme left half-watched on an earlier evening, on a channel that is not played here.
    const ValueRecord earlier{{u"0_res_file"_s, "010101-000009.flv"},
                              {u"0_start_time"_s, 0},
                              {u"0_item_dur"_s, 3600},
                              {u"0_curr_time"_s, 1200},
                              {u"0_CHANNEL_ID"_s, kPlainChannel},
                              {u"0_ITEM_ID"_s, 9}};
    FileStore resumeList(dataDir.path(), LastItems::kStoreName);
    ASSERT_TRUE(resumeList.save(earlier));
    FileStore logins(dataDir.path(), SimpleConfiguration::gc_SOName);
    const auto rememberedLogin = [&logins] {
        LoginModel login;
        RecordStore(logins).loadConfiguration(login);
        return std::pair{login.email, login.token};
    };
    // Both states to compare with are read before the first round, so damage from any round shows
    // against them.
    const auto login = rememberedLogin();
    const SettingsModel settings = storedSettings();

    // Channel changes, pauses and resumptions all write the stores; the kill lands anywhere
    // from start-up to watching.
    std::mt19937 random(20261228);
    const QStringList keyPresses{"1", "5", "space", "2", "space", "Up", "3"};
    // The round modulo 7 picks the key: round 1 presses 5, round 7 presses 1 and round 8 presses 5
    // again.
    for (int round = 1; round <= 8; ++round) {
        SCOPED_TRACE(round);
        start();
        // There is no wait for readiness, on purpose: the key comes 1.5 to 9 seconds after the
        // launch, and the power goes at most 0.7 seconds after it, while a write may be under way.
        runFor(std::chrono::milliseconds(std::uniform_int_distribution(1500, 9000)(random)));
        keys({keyPresses.at(round % keyPresses.size())});
        runFor(std::chrono::milliseconds(std::uniform_int_distribution(0, 700)(random)));
        powerOff();

        for (QDirIterator files(dataDir.path(), QDir::Files); files.hasNext();)
            EXPECT_FALSE(files.next().contains(".damaged"_L1)) << files.fileName();
        EXPECT_EQ(rememberedLogin(), login);
        const SettingsModel now = storedSettings();
        EXPECT_EQ(now.GUIStyle, settings.GUIStyle);
        EXPECT_EQ(now.fontSize, settings.fontSize);
        EXPECT_EQ(now.languageID, settings.languageID);
        // Only the earlier entries are compared, so the program may add others; the half-watched
        // programme must still stand at 1200 of 3600.
        const ValueRecord list = resumeList.load();
        for (const auto &[key, value] : earlier.asKeyValueRange())
            EXPECT_EQ(list.value(key), value) << key;
    }

    // Still logged in by the remembered token.
    const qsizetype settingsCalls = service.gateway.calls("getPlayerSettings").size();
    start();
    // The rounds above may have made such calls too, so the wait is for one more than were counted
    // before this start.
    service.waitForCall("getPlayerSettings", settingsCalls + 1);
    EXPECT_FALSE(showsWindow(400)) << "no login window";
}

} // namespace
} // namespace orvelin::test
