/*
 * Ends the running viewer with signals and checks how it goes. One signal has to lead to exit
 * status 0, and where the time is taken, within two seconds; a second signal has to cut that
 * short. Each test remembers a login, starts the program and waits until it is ready before it
 * signals the process.
 */
#include "Journey.h"
#include "core/MiscSettingsStorage.h"

#include <QElapsedTimer>

#include <csignal>

namespace orvelin::test {
namespace {

using namespace GlobalConsts;
using namespace devserver;

using ProgramEnd = Journey;

int nextScaleMode(int index)
{
    return index >= SCALE_MODE_NDX_MAX ? SCALE_MODE_4_3_NDX : index + 1;
}

TEST_F(ProgramEnd, EachSignalToEndLeavesAsTheCloseDoes)
{
    rememberLogin(GUI_STYLE_STB);
    int run = 0;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        // The gateway's record grows over the three rounds, so the check below compares with the
        // count before this round, not with zero.
        const qsizetype farewells = service.gateway.calls("terminateSession").size();
        // Read anew in each round, because the round before has stored its own step in the same
        // data folder.
        const int zoom = nextScaleMode(MiscSettingsStorage(dataDir.path()).mediaScaleModeNdx);
        start();
        waitUntilReady(++run);
        typeChannel(kPlainChannel);
        ASSERT_TRUE(pictureMoves(kPlainChannel));
        // A change of the picture's shape is written only when the program ends or pauses.
        keys({"w", "w"});
        runFor(1s);

        QElapsedTimer ending;
        ending.start();
        ASSERT_EQ(::kill(pid_t(program.processId()), signal), 0);
        EXPECT_EQ(waitForExit(), 0) << output();
        EXPECT_LT(ending.elapsed(), 2000);
        EXPECT_GT(service.gateway.calls("terminateSession").size(), farewells);
        EXPECT_EQ(MiscSettingsStorage(dataDir.path()).mediaScaleModeNdx, zoom);
    }
}

TEST_F(ProgramEnd, APageThatHasPlayedEndsOnASignalAndLeavesNothingBehind)
{
    rememberLogin(GUI_STYLE_WEB);
    start({"--page", "https://tv.example/?lang=en", "--screen", "1280x720"});
    waitUntilReady();
    videoArea = QRect(0, 64, 915, 515);
    typeChannel(kPlainChannel);
    ASSERT_TRUE(pictureMoves(kPlainChannel));
    runFor(30s);
    ASSERT_EQ(::kill(pid_t(program.processId()), SIGTERM), 0);
    // Besides, the journey fails on any leak that the sanitizer reports at the end.
    EXPECT_EQ(waitForExit(), 0) << output();
}

TEST_F(ProgramEnd, ASignalEndsInTimeAlsoWhenTheServiceDoesNotAnswerTheFarewell)
{
    rememberLogin(GUI_STYLE_STB);
    service.gateway.fail("terminateSession", Gateway::Failure::Silence);
    start();
    waitUntilReady();
    QElapsedTimer ending;
    ending.start();
    ASSERT_EQ(::kill(pid_t(program.processId()), SIGTERM), 0);
    EXPECT_EQ(waitForExit(), 0) << output();
    EXPECT_LT(ending.elapsed(), 2000);
}

TEST_F(ProgramEnd, ASecondSignalEndsAtOnce)
{
    rememberLogin(GUI_STYLE_STB);
    start();
    waitUntilReady();
    // Taken once for both signals: QProcess::processId() gives 0 after the process has ended, and
    // kill() with 0 would signal the test's own process group.
    const auto pid = pid_t(program.processId());
    QElapsedTimer ending;
    ending.start();
    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    runFor(50ms);
    ASSERT_EQ(::kill(pid, SIGINT), 0);
    ASSERT_TRUE(waitFor([&] { return program.state() == QProcess::NotRunning; }));
    // QProcess reports CrashExit for a process that a signal has killed, so this tells the abrupt
    // end from an orderly exit with some status.
    EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);
    EXPECT_LT(ending.elapsed(), 300) << "sooner than the session could be ended";
}

} // namespace
} // namespace orvelin::test
