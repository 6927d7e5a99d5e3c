/*
 * Drives the development service with text commands and checks what a viewer would then receive. A
 * command goes through Control to the service that the fixture owns, and its effect is read back
 * as stream sequences, gateway answers or trace lines. The service keeps a command's effect until
 * heal or restore, so the order of commands within a test matters. The last two tests check how
 * calls and stream requests are written as single trace lines, including which arguments are
 * hidden.
 */
#include "StreamTest.h"

#include "devserver/Control.h"
#include "devserver/Operation.h"
#include "devserver/Trace.h"
#include "platform/net/RemotingClient.h"

namespace orvelin::devserver {
namespace {

using testing::ElementsAre;

// Control acts on the service inherited from the stream fixture, so a command and the later fetch
// or gateway call meet the same state. The inherited part is built first, which lets the client
// take the gateway's address from it.
class ControlTest : public StreamServerTest
{
protected:
    // For commands that must succeed. A refused one is reported with Control's own message and the
    // test goes on, so tests of refusals call control.run themselves.
    void run(const QString &command)
    {
        const Control::Outcome outcome = control.run(command);
        EXPECT_TRUE(outcome.done) << qPrintable(outcome.message);
    }

    /// Whether a call of the operation is answered, as a viewer would see it.
    bool answers(const char *operation)
    {
        // Three states are needed: empty while the call is under way, true once answered, false
        // once failed. The wait ends on either report, so a failure does not have to run into the
        // wait's own limit.
        std::optional<bool> answered;
        const RemoteCall *call = client.call(kPlayerService, operation, {});
        QObject::connect(call, &RemoteCall::answered, [&](const Value &) { answered = true; });
        QObject::connect(call, &RemoteCall::failed, [&](const NetError &) { answered = false; });
        EXPECT_TRUE(test::waitFor([&] { return answered.has_value(); }));
        return answered.value_or(false);
    }

    // Asks the gateway object directly, without the client or the network, so the result shows
    // changed fields even where a test is not about transport.
    Value appSettings()
    {
        return service.gateway.answer("getAppSettings", {20, "", 2, -1}).value();
    }

    Control control{service};
    RemotingClient client{service.configuration().service.gateway, 15s};
};

TEST_F(ControlTest, ChangesWhatTheStreamServersSendAndHealsThem)
{
    // The fetch asks for five sequences but gets the header and three, 5000 to 5002, because the
    // limit set here is smaller than the count.
    run("close-after main 3");
    EXPECT_THAT(indexesOf(fetch({.count = 5})), ElementsAre(kHeader, 5000, 5001, 5002));

    // The last number is how many sequences go out before the status: one sequence, 5000, and then
    // the status value where the next index would be.
    run("status servers 131072 1");
    EXPECT_THAT(indexesOf(fetch({.count = 5})), ElementsAre(kHeader, 5000, 131072));
    EXPECT_TRUE(traceLine("main", server.requests().last()).endsWith(" status 131072"));
    // A batch that ends before the status is due ends as usual, and says so.
    EXPECT_THAT(indexesOf(fetch({.count = 1})), ElementsAre(kHeader, 5000));
    // The trace tells what was really sent, not what was set up: the status is still in force
    // here, but this batch of one ended before reaching it.
    EXPECT_FALSE(traceLine("main", server.requests().last()).contains(u"status"_s));

    // The status was set for all three servers by the word servers; healing main by name is enough
    // for the one fetched from here.
    run("heal main");
    EXPECT_THAT(indexesOf(fetch({.count = 2})), ElementsAre(kHeader, 5000, 5001));

    // A blocked request gets nothing, not even the header, yet it is still recorded, so that the
    // trace can show it.
    run("block main raw");
    EXPECT_TRUE(fetch({}).isEmpty());
    EXPECT_TRUE(traceLine("main", server.requests().last()).endsWith(" blocked"));
    run("heal");
    EXPECT_THAT(indexesOf(fetch({})), ElementsAre(kHeader, 5000, 5001));
}

TEST_F(ControlTest, ReadsANumberAsDecimalOrAfter0xAsHexadecimal)
{
    // A leading zero must not mean octal: 010 is ten, not eight. The fetch asks for twelve, more
    // than either limit, so the limit decides the size; the extra 1 is the header.
    run("close-after main 010");
    EXPECT_EQ(indexesOf(fetch({.count = 12})).size(), 1 + 10);
    run("close-after main 0x3");
    EXPECT_EQ(indexesOf(fetch({.count = 12})).size(), 1 + 3);
}

TEST_F(ControlTest, ChangesTheGatewaysAnswersAndRestoresThem)
{
    run("fail getServerTime http-error");
    EXPECT_FALSE(answers("getServerTime"));
    run("heal gateway");
    EXPECT_TRUE(answers("getServerTime"));

    // The value is the rest of the command. 90 arrives as a number, runs of blanks between words
    // shrink to one, quotation marks stay as typed, and {base} becomes the gateway's own address.
    run("answer getAppSettings TIMER_SHUTDOWN 90");
    run("answer getAppSettings NEW_PLAYER_MESSAGE Install   the \"new\" one?");
    run("answer getAppSettings NEW_PLAYER_URL {base}update.package");
    EXPECT_EQ(appSettings()["TIMER_SHUTDOWN"], 90);
    EXPECT_EQ(appSettings()["NEW_PLAYER_MESSAGE"], R"(Install the "new" one?)");
    EXPECT_EQ(appSettings()["NEW_PLAYER_URL"],
              service.gateway.baseUrl().resolved(QUrl("update.package")).toString());

    // Where heal ended the failure above, restore drops the changed fields, and the setting
    // returns to 86400.
    run("restore");
    EXPECT_EQ(appSettings()["TIMER_SHUTDOWN"], 86400);
}

TEST_F(ControlTest, AWrongCommandSaysInOneLineWhatIsWrongAndChangesNothing)
{
    // Rows are mostly one slip away from a valid command, so each reaches a different check. Names
    // are case-sensitive (getNowon is refused, getNowOn is known), and a number too large for its
    // range is refused rather than wrapped round.
    const std::pair<QString, QString> cases[] = {
        {"closeafter main 4", "no command 'closeafter'; 'help' lists them"},
        {"close-after main", "close-after takes SERVER SEQUENCES [RESPONSES]"},
        {"close-after mian 4",
         "close-after: no stream server 'mian'; they are main, alt, suppl, and servers for all "
         "three"},
        {"close-after main four", "close-after: 'four' is not a number of sequences"},
        {"close-after main -1", "close-after: '-1' is not a number of sequences"},
        {"status servers 131072 soon", "status: 'soon' is not a number of sequences"},
        {"block main rawsocket",
         "block: no kind of request 'rawsocket'; they are raw, http-socket, http-stream, "
         "progressive, playlist, segment, preview, snapshot, report, command"},
        {"fail getNowon silence",
         "fail: no operation 'getNowon'; give its name as the viewer calls it, a document's path, "
         "or *"},
        {"fail getNowOn quietly",
         "fail: no failure 'quietly'; they are fault, http-error, silence and cut-short"},
        {"answer getAppSettings TIMER_SHUTDOWN", "answer takes OPERATION FIELD VALUE"},
        {"throttle everything 1000",
         "throttle: 'everything' is neither the gateway nor a stream server; they are gateway, "
         "main, alt, suppl, and servers for all three stream servers"},
        {"heal gatway", "heal: 'gatway' is neither the gateway nor a stream server; they are "
                        "gateway, main, alt, suppl, and servers for all three stream servers"},
        {"delay getNowon 500",
         "delay: 'getNowon' is neither an operation nor a stream server; give an operation's name "
         "as the viewer calls it, a document's path, *, main, alt, suppl, or servers for all "
         "three"},
        {"delay main 99999999999", "delay: '99999999999' is not a number of milliseconds"},
        {"corrupt main 0x-5", "corrupt: '0x-5' is not a sequence"},
        {"restore all", "restore takes nothing more"},
        {"help me", "help takes nothing more"},
        {"   ", "no command; 'help' lists them"},
        // A word that the answer repeats stays short, and shows what a terminal would act on.
        {"\x1b[2J\x07heal", "no command '\\x1b[2J\\x07heal'; 'help' lists them"},
        {"block main " + QString(300, u'r'),
         "block: no kind of request 'rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr…'; they are raw, "
         "http-socket, http-stream, progressive, playlist, segment, preview, snapshot, report, "
         "command"},
    };
    for (const auto &[command, message] : cases) {
        // Called directly because the run helper expects success.
        const Control::Outcome outcome = control.run(command);
        EXPECT_FALSE(outcome.done) << qPrintable(command);
        EXPECT_EQ(outcome.message, message);
    }
    // The rows shared one service, so an effect left by any of them would show here. It matters
    // for rows such as the status one, whose first words are valid: the whole command has to be
    // checked before any of it is applied.
    EXPECT_THAT(indexesOf(fetch({})), ElementsAre(kHeader, 5000, 5001));
    EXPECT_EQ(appSettings()["TIMER_SHUTDOWN"], 86400);
    EXPECT_TRUE(answers("getServerTime"));
}

TEST(Trace, ShowsEachCallsArgumentsButNoSecret)
{
    // Hiding goes by operation and argument position, not by what a value looks like. An empty
    // secret is still shown as "", so the line tells which of several credentials was given; a
    // null prints as null, and numbers stand without quotation marks.
    const std::pair<Call, const char *> cases[] = {
        {{"UserService",
          "getLoginInfo2",
          {"a@example.com", "viewer1", "", "C00K1E", "caps", "S-1"}},
         R"(UserService.getLoginInfo2("a@example.com", ***, "", "C00K1E", "caps", ***))"},
        {{"UserService", "getLoginInfo2", {"a@example.com", "", "7777", "", "", ""}},
         R"(UserService.getLoginInfo2("a@example.com", "", ***, "", "", ""))"},
        {{"UserService", "changePin", {1000, "2468", "1357"}},
         "UserService.changePin(1000, ***, ***)"},
        {{"UserService", "updateLoginInfo", {"a@example.com", "7777"}},
         R"(UserService.updateLoginInfo("a@example.com", ***))"},
        {{"PlayerService", "getPlayerSettings", {"key", "C00K1E", "S-1", 20, "1.11.4", 2, -1}},
         R"(PlayerService.getPlayerSettings(***, "C00K1E", ***, 20, "1.11.4", 2, -1))"},
        {{"PlayerService", "terminateSession", {"S-1"}}, "PlayerService.terminateSession(***)"},
        {{"UserService", "cancelQivRecurrentPayment", {1000, "I-8WXY", "viewer1", 1, 2}},
         "UserService.cancelQivRecurrentPayment(1000, ***, ***, 1, 2)"},
        {{"EPGService", "getChannelDateEPG", {7, 20261228, 1000}},
         "EPGService.getChannelDateEPG(7, 20261228, 1000)"},
        {{"UserService", "getAvailableSubs", {1000, Value(), 20}},
         "UserService.getAvailableSubs(1000, null, 20)"},
    };
    for (const auto &[call, line] : cases)
        EXPECT_EQ(traceLine(call), line);
}

TEST_F(StreamServerTest, TracesABatchWithTheFieldsThatTheViewerChose)
{
    fetch({.sequence = 5003, .count = 9, .worker = "]31", .timeOffset = 25480});
    // The server's name is whatever the caller passes: the same server is alt here and main below.
    // The worker was sent as "]31" and is traced as 31.
    EXPECT_EQ(traceLine("alt", server.requests().last()),
              u"alt raw channel 7 day %1 worker 31 flags 1 start 5003 count 9 offset 25480 misc "
              "16402 mode 754979107"_s.arg(recording.day.toString(Qt::ISODate)));

    // This text is no valid request. Waiting for the end of the connection makes sure the server
    // has dealt with it before its last request is read; with no fields to show, the line just
    // says malformed.
    Peer(server, "qivsp.1.0.4!zz&p3=e").waitForEnd();
    EXPECT_EQ(traceLine("main", server.requests().last()), "main raw malformed");
}

} // namespace
} // namespace orvelin::devserver
