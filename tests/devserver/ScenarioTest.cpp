/*
 * Checks scenarios, the JSON descriptions that set up the service's clock, channels, accounts,
 * answers and faults. The first fixture applies them to a service in this process and reads the
 * result from its state or its gateway. The second starts the real program and checks its exit
 * status, its error output and the commands it reads from standard input. A problem comes back as
 * one line of text, and no value means that the scenario was applied.
 */
#include "devserver/Scenario.h"
#include "support/base/Files.h"
#include "support/base/ManualClock.h"
#include "support/base/Printers.h"
#include "support/base/Wait.h"
#include "support/service/TestService.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

#include <gmock/gmock.h>

namespace orvelin::devserver {
namespace {

const QDir kScenarios(QStringLiteral(ORVELIN_SOURCE_DIR "/tools/devserver/scenarios"));
const QString kDocument = QStringLiteral(ORVELIN_SOURCE_DIR "/docs/devserver.md");

// The clock starts at 01:00 on 29 December 2026 and is declared before the service, so the service
// is built with that time in place.
class ScenarioTest : public testing::Test
{
protected:
    // The problem's text is printed on failure, as it names the setting at fault.
    void apply(const QByteArray &json)
    {
        const auto problem = applyScenario(service, json);
        EXPECT_EQ(problem, std::nullopt) << qPrintable(problem.value_or(QString()));
    }

    ValueList channelRows(int userId = kSubscriber)
    {
        return service.gateway.answer("getChannelInfo", {userId, "", "", 20}).value().toList();
    }

    test::ManualClock clock{QDateTime({2026, 12, 29}, {1, 0})};
    test::TestService service;
};

TEST_F(ScenarioTest, EveryShippedFileLoadsAndTheGuideShowsEach)
{
    const QString guide = QString::fromUtf8(test::readFile(kDocument));
    const QStringList files = kScenarios.entryList({"*.json"}, QDir::Files);
    // A wrong directory would give an empty list and let the loop below pass without checking a
    // file.
    ASSERT_GE(files.size(), 8);
    for (const QString &file : files) {
        // A new service for each file, so that one scenario's settings cannot hide or cause a
        // problem in the next.
        test::TestService fresh;
        const auto problem = loadScenario(fresh, kScenarios.filePath(file));
        EXPECT_EQ(problem, std::nullopt) << qPrintable(file + ": " + problem.value_or(""));
        EXPECT_TRUE(guide.contains("scenarios/" + file)) << qPrintable(file);
    }

    // The examples in the guide are whole scenarios too.
    static const QRegularExpression example(uR"(```json\n(.*?)```)"_s,
                                            QRegularExpression::DotMatchesEverythingOption);
    // The pattern is lazy and stops at the first closing fence; a greedy one would join the first
    // example to the last, with the prose between them.
    for (const QRegularExpressionMatch &match : example.globalMatch(guide)) {
        test::TestService fresh;
        const auto problem = applyScenario(fresh, match.captured(1).toUtf8());
        EXPECT_EQ(problem, std::nullopt) << qPrintable(match.captured(1) + problem.value_or(""));
    }
}

TEST_F(ScenarioTest, SetsUpTheLineUpClockAccountsAnswersAndFaults)
{
    // Uses each kind of setting once. The second account repeats a standard address in capitals,
    // and the command names no kind of failure, which is accepted.
    apply(R"({
        "clock": {"at": "2027-03-01 20:15:00"},
        "channels": {"active": 25, "inactive": 10},
        "archiveDays": 3,
        "accounts": [
            {"email": "tester@example.com", "password": "tester1", "pin": "1357",
             "subscriptionDays": 30},
            {"email": "VIEWER@example.com", "password": "changed1", "state": "disabled"}
        ],
        "answers": {"getAppSettings": {"TIMER_SHUTDOWN": 90, "NEW_PLAYER_URL": "{base}new"},
                    "getNowOn": []},
        "commands": ["fail getServerTime"]
    })");

    EXPECT_EQ(service.state.now(), QDateTime({2027, 3, 1}, {20, 15}));
    EXPECT_EQ(service.state.archiveDays, 3);
    // The archive's length must also reach the settings sent to the player, not just the service's
    // state.
    EXPECT_EQ(service.playerSettings()["TIER_3_DAYS"], 3);

    const ValueList rows = channelRows();
    ASSERT_EQ(rows.size(), 35);
    // 25 active and 10 inactive make 35 rows, with the active ones first: rows 0 to 24, then 25 to
    // 34.
    EXPECT_EQ(std::ranges::count(rows, 1, [](const Value &row) { return row["ACTIVE"].toInt(); }),
              25);
    EXPECT_EQ(rows[24]["ACTIVE"], 1);
    EXPECT_EQ(rows[25]["ACTIVE"], 0);

    const Account *tester = service.state.accountByEmail("tester@example.com");
    ASSERT_TRUE(tester);
    EXPECT_EQ(tester->pin, "1357");
    // Thirty days from the scenario's own date, 1 March 2027, not from the fixture's clock in
    // December.
    EXPECT_EQ(tester->subscriptionEnd, QDate(2027, 3, 31));
    // The address matched regardless of case, so the standard account was changed and no second
    // one was added.
    EXPECT_EQ(service.account(kSubscriber).password, "changed1");
    EXPECT_EQ(service.account(kSubscriber).state, Account::State::Disabled);
    // The standard accounts keep their subscriptions when the clock moves.
    EXPECT_TRUE(service.state.isSubscribed(kAdministrator));

    const Value appSettings = service.gateway.answer("getAppSettings", {20, "", 2, -1}).value();
    EXPECT_EQ(appSettings["TIMER_SHUTDOWN"], 90);
    EXPECT_EQ(appSettings["NEW_PLAYER_URL"], service.gateway.baseUrl().toString() + "new");
    // A list replaces the whole answer, whereas the object above changed single fields and left
    // the others.
    EXPECT_EQ(service.gateway.answer("getNowOn", {kSubscriber, 20}), ValueList());
}

TEST_F(ScenarioTest, ListsChannelsWithTheirTraits)
{
    apply(R"({"channels": [
        {"id": 40, "name": "Test Card", "genre": "news", "traits": ["locked", "twoLanguages"]},
        {"id": 7},
        {"id": 8, "traits": ["inactive"]},
        {"id": 9, "traits": ["hidden"]}
    ]})");
    // Rows keep the order of the scenario, not that of the ids: 40 comes before 7. A channel
    // without a name is called after its id.
    const ValueList rows = channelRows();
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0]["CHANNEL_LABEL"], "Test Card");
    EXPECT_EQ(rows[0]["IS_LOCKED"], 1);
    EXPECT_FALSE(rows[0]["AUDIO_INFO_2"].toString().isEmpty());
    EXPECT_EQ(rows[1]["CHANNEL_LABEL"], "Channel 7");
    EXPECT_EQ(rows[2]["ACTIVE"], 0);
    EXPECT_EQ(rows[3]["VISIBLE"], 0);
}

TEST_F(ScenarioTest, MovesTheClockByAnOffset)
{
    apply(R"({"clock": {"offset": -7200}})");
    // The offset is in seconds: two hours back from 01:00 is 23:00 on the day before.
    EXPECT_EQ(service.state.now(), QDateTime({2026, 12, 28}, {23, 0}));
}

TEST_F(ScenarioTest, SaysInOneLineWhatIsWrongWithAScenario)
{
    // A message begins with the path to the faulty value, with lists counted from 0, so
    // commands[1] is the second command. Text that is not JSON has no such path and gets a line
    // and column instead. Fractions such as 2.5 are refused, not rounded.
    const std::pair<const char *, const char *> cases[] = {
        {"{\n  \"channels\": {\"active\": 25,}\n}",
         "line 2, column 30: object is missing after a comma"},
        {"[]", "a scenario is one JSON object"},
        {R"({"chanels": []})",
         "chanels: no such setting; there are clock, channels, archiveDays, accounts, answers, "
         "commands"},
        {R"({"archiveDays": 2.5})", "archiveDays: wants a whole number from 0 to 60"},
        {R"({"channels": {"active": 300}})", "channels.active: wants a whole number from 0 to 255"},
        {R"({"channels": [{"id": 3}, {"id": 3}]})", "channels[1]: another channel has the id 3"},
        {R"({"channels": [{"id": 3, "traits": ["loud"]}]})",
         "channels[0].traits[0]: wants one of inactive, hidden, locked, preview, free, "
         "twoLanguages, captions"},
        {R"({"channels": "many"})",
         "channels: wants a list of channels, or the numbers of active and inactive ones"},
        {R"({"clock": {"at": "tomorrow"}})",
         R"(clock.at: wants a local time such as "2026-12-31 23:58:00")"},
        {R"({"clock": {"at": "2027-01-01 00:00:00", "offset": 5}})",
         R"(clock: wants either an "offset" in seconds or the time to start "at")"},
        {R"({"accounts": [{"email": "a@example.com"}]})", "accounts[0].password: wants a text"},
        {R"({"accounts": [{"email": "a@example.com", "password": "a", "pin": "12ab"}]})",
         "accounts[0].pin: wants digits"},
        {R"({"answers": {"getAppSetings": {}}})", "answers.getAppSetings: no such operation"},
        {R"({"commands": ["close-after main 4", "close-after main four"]})",
         "commands[1]: close-after: 'four' is not a number of sequences"},
        {R"({"commands": [4]})", R"(commands[0]: wants a command, such as "close-after main 4")"},
    };
    for (const auto &[json, message] : cases) {
        // A case can be partly valid, as the one whose first command is fine, so each gets a
        // service of its own.
        test::TestService fresh;
        EXPECT_EQ(applyScenario(fresh, json), message) << json;
    }
}

/// Runs the service's own program, as a tester would.
class ServiceProgram : public testing::Test
{
protected:
    // Writes the file into the temporary directory and returns its path, so a table of cases can
    // create its files as it is built.
    QString scenario(const QString &name, const QByteArray &json)
    {
        const QString path = directory.filePath(name);
        test::writeFile(path, json);
        return path;
    }

    QTemporaryDir directory;
    // Declared after the directory and so destroyed before it: a program still running is ended
    // before its files are removed.
    QProcess program;
};

TEST_F(ServiceProgram, EndsWithStatusTwoAndOneLineForABadScenario)
{
    // Covers failures at different stages: a command refused, a file that cannot be opened, bytes
    // that are not JSON, and a file too large. The last holds 1 MiB of text, and the JSON around
    // it takes it over the limit.
    const std::pair<QString, QString> cases[] = {
        {scenario("four.json", R"({"commands": ["close-after main four"]})"),
         "commands[0]: close-after: 'four' is not a number of sequences"},
        {directory.filePath("missing.json"), "No such file or directory"},
        {scenario("binary.json", "\x01\xFF"), "line 1, column 2: illegal value"},
        {scenario("large.json", R"({"answers": {"getAppSettings": {"NEW_PLAYER_MESSAGE": ")"
                                    + QByteArray(1024 * 1024, 'a') + R"("}}})"),
         "larger than 1 MiB; a scenario is a small file"},
    };
    for (const auto &[path, message] : cases) {
        program.start(ORVELIN_DEVSERVER,
                      {"--config", directory.filePath("orvelin.conf"), "--scenario", path});
        ASSERT_TRUE(program.waitForFinished());
        // The exit code means something only after a normal exit, not after a crash.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 2);
        EXPECT_EQ(program.readAllStandardError(),
                  "orvelin-devserver: " + path.toUtf8() + ": " + message.toUtf8() + "\n");
        // The scenario is checked before the configuration is written, so a failed start leaves no
        // file behind.
        EXPECT_FALSE(QFile::exists(directory.filePath("orvelin.conf")));
    }
}

TEST_F(ServiceProgram, AnswersEachLineOfItsInputWithOneLine)
{
    const QString config = directory.filePath("orvelin.conf");
    program.start(ORVELIN_DEVSERVER, {"--config", config});
    // The configuration file appears once the program has got through its start, so it serves as
    // the sign to begin.
    ASSERT_TRUE(test::waitFor([&] { return QFile::exists(config); }));

    // The end of a line too long to keep is no command of its own either.
    program.write("\n" + QByteArray(100'000, 'x') + " restore\nrestore\n");
    // Output may arrive in pieces, so it is gathered until three lines are there. The long line
    // has 100008 bytes, over the limit of 65536, and gets one answer; had its tail been run as a
    // command, "ok: restore" would come too early.
    QByteArray answers;
    EXPECT_TRUE(test::waitFor([&] {
        answers += program.readAllStandardError();
        return answers.count('\n') >= 3;
    }));
    EXPECT_EQ(answers, "no command; 'help' lists them\n"
                       "a line of more than 65536 bytes is no command\n"
                       "ok: restore\n");
    // The program goes on serving until it is stopped. Waiting for its end keeps it from using the
    // directory while that is being removed.
    program.kill();
    program.waitForFinished();
}

} // namespace
} // namespace orvelin::devserver
