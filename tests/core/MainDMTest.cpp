/*
 * Sends the operations of MainDM through a ServiceClient and checks what reaches the gateway and
 * what comes back as signals, stored data or boxes. Remoting writes the loaded, posted and fault
 * signals into one list, so tests can wait for a count, compare the order and clear the list
 * before the next call. A fault replaces the MainDM behind the ServiceClient, so calls go through
 * client-> each time and no pointer to it is kept. WireBytes compares raw request bodies with
 * stored files, and FatalFault covers how the program ends or restarts.
 */
#include "core/ServiceClient.h"
#include "support/base/Files.h"
#include "support/base/SignalLog.h"
#include "support/core/CoreTest.h"
#include "support/net/ScriptedServer.h"

#include <gmock/gmock.h>

namespace orvelin::test {
namespace {

using devserver::Gateway;
using devserver::kSubscriber;
using testing::ElementsAre;

class Remoting : public CoreTest
{
protected:
    // The three signals share one list, which makes their order visible: a failed call, for
    // instance, leaves a loaded entry followed by fault.
    Remoting()
    {
        QObject::connect(&client, &ServiceClient::dataLoaded, [this](const DataLoadedEvent &event) {
            events.append("loaded "_L1 + event.sourceName);
        });
        QObject::connect(&client, &ServiceClient::dataPosted, [this](const DataPostedEvent &event) {
            events.append("posted "_L1 + event.sourceName);
        });
        QObject::connect(&client, &ServiceClient::dataFaultEvent,
                         [this] { events.append(u"fault"_s); });
    }

    bool waitForEvents(qsizetype count)
    {
        // More events than asked for also satisfy this, so tests that care about the exact number
        // compare the list afterwards.
        return waitFor([=, this] { return events.size() >= count; });
    }

    // findChildren searches the whole tree below the stage, so this also counts replaced clients
    // that have not been deleted yet.
    qsizetype livingClients() const { return stage.findChildren<MainDM *>().size(); }

    ServiceClient client{core()};
    QStringList events;
};

TEST_F(Remoting, EveryOperationMakesItsRoundTripWithItsArgumentsInOrder)
{
    // Distinct letters make swapped arguments show up in the comparison, and the last one is not
    // ASCII, so its encoding is checked on the way as well.
    const QString a = u"a"_s, b = u"b"_s, c = u"c"_s, d = u"d"_s, e = u"e"_s, f = u"ž"_s;
    const auto &names = service.configuration().service;
    // The answer 1 is accepted both as the result of a read and as that of a write, so one reply
    // serves the whole list.
    service.gateway.answerWith(QString::fromLatin1(Gateway::kAny), 1);

    QStringList seen;
    QString serviceName;
    const auto expect = [&](const char *kind, const char *operation, const ValueList &arguments) {
        ASSERT_TRUE(waitForEvents(1)) << operation;
        // Taking the list out leaves it empty for the next operation. Exactly one event may have
        // come, of the right kind and name.
        EXPECT_THAT(std::exchange(events, {}),
                    ElementsAre(QString::asprintf("%s %s", kind, operation)));
        const devserver::Call call = service.gateway.calls().last();
        EXPECT_EQ(call.service, serviceName) << operation;
        EXPECT_EQ(call.arguments, arguments) << operation;
        // Notes the name that the gateway received, not the one given here, for the count at the
        // end.
        seen.append(call.operation);
    };
// Uses the arguments twice, once for the call and once as the list expected at the gateway.
// Operations that take a struct are written out below, because their braces belong to the call
// only.
#define ROUND_TRIP(kind, operation, ...)                                                           \
    client->operation(__VA_ARGS__);                                                                \
    expect(#kind, #operation, {__VA_ARGS__})

    // The lambda holds serviceName by reference, so this applies to the operations up to the next
    // assignment.
    serviceName = names.userService;
    client->getLoginInfo2({a, b, c, d, e, f});
    expect("loaded", "getLoginInfo2", {a, b, c, d, e, f});
    ROUND_TRIP(loaded, remindPassword, a, 1, 2);
    ROUND_TRIP(loaded, updateLoginInfo, a, b);
    ROUND_TRIP(loaded, isEmailValid, a);
    client->createUser({a, b, c, 1, 2});
    expect("loaded", "createUser", {a, b, c, 1, 2});
    ROUND_TRIP(loaded, changePassword, 1, a, b);
    ROUND_TRIP(loaded, changePin, 1, a, b);
    ROUND_TRIP(loaded, checkForQivRecurrentPayment, 1);
    client->cancelQivRecurrentPayment({1, a, b, 2, 3});
    expect("loaded", "cancelQivRecurrentPayment", {1, a, b, 2, 3});
    client->updateFbPostInfo({a, b, c, d, e, f, 1, a, 2, 3, 4});
    expect("posted", "updateFbPostInfo", {a, b, c, d, e, f, 1, a, 2, 3, 4});
    client->getCoupon({1, a, 2, 3, 4});
    expect("loaded", "getCoupon", {1, a, 2, 3, 4});
    client->applyCoupon({1, 2, a, 3, b, 4});
    expect("loaded", "applyCoupon", {1, 2, a, 3, b, 4});
    ROUND_TRIP(loaded, submitUserAnswer, 1, a);
    ROUND_TRIP(loaded, getAvailableSubs, 1, 2, 3);
    ROUND_TRIP(loaded, getPrices, 1, 2, 3);
    ROUND_TRIP(loaded, getLastSubInfo, 1);
    // With 23 arguments the letters have to repeat, but no two neighbours are equal, so swapping a
    // pair next to each other is still noticed.
    client->payOrvelin({1, a, b, c, d, e, f, a, b, c, 9.5, d, e, f, a, 2, 3, 4, 5, b, 6, 7, 8});
    expect("loaded", "payOrvelin",
           {1, a, b, c, d, e, f, a, b, c, 9.5, d, e, f, a, 2, 3, 4, 5, b, 6, 7, 8});

    serviceName = names.playerService;
    ROUND_TRIP(loaded, getAppSettings, 1, a, 2, 3);
    client->getPlayerSettings({a, b, c, 1, d, 2, 3});
    expect("loaded", "getPlayerSettings", {a, b, c, 1, d, 2, 3});
    ROUND_TRIP(loaded, getChannelInfo, 1, a, b, 2);
    ROUND_TRIP(loaded, getProfiles, 1, a, b, 2);
    ROUND_TRIP(posted, createProfile, 1, a, b);
    ROUND_TRIP(posted, changeProfile, 1, 2, a, b);
    ROUND_TRIP(posted, delProfile, 1, 2);
    ROUND_TRIP(posted, terminateSession, a);
    ROUND_TRIP(loaded, getBookmarks, 1);
    ROUND_TRIP(loaded, getBookmarkByGUID, a);
    ROUND_TRIP(posted, delBookmark, 1);
    ROUND_TRIP(loaded, getBookmarkEmails, 1);
    ROUND_TRIP(posted, delBookmarkEmail, 1);
    // The comma with nothing after it passes an empty argument list, which gives getServerTime()
    // and an empty list to compare.
    ROUND_TRIP(loaded, getServerTime, );
    ROUND_TRIP(loaded, getServerListForTest, 1);
    // The unset member goes out as null and keeps its place. Were it left out, b, c and d would
    // each move up by one.
    client->saveBookmark({1, 2, 3, 4, 5, a, 6, std::nullopt, b, c, d});
    expect("posted", "saveBookmark", {1, 2, 3, 4, 5, a, 6, nullptr, b, c, d});

    serviceName = names.userContactService;
    ROUND_TRIP(loaded, getUserContact, 1);
    ROUND_TRIP(loaded, getCountryList, 1);
    ROUND_TRIP(loaded, getStateList, );
    client->addEditContact({1, a, b, c, d, e, f, a});
    expect("loaded", "addEditContact", {1, a, b, c, d, e, f, a});

    serviceName = names.epgService;
    ROUND_TRIP(loaded, getChannelDateEPG, 1, 2, 3);
    ROUND_TRIP(loaded, searchEPG, 1, a, 2);
    ROUND_TRIP(loaded, getNowOn, 1, 2);
#undef ROUND_TRIP

    // 17 user, 16 player, 4 contact and 3 EPG operations make 40. Without duplicates, an operation
    // tested twice cannot hide one that is absent.
    seen.removeDuplicates();
    EXPECT_EQ(seen.size(), 40);
}

TEST_F(Remoting, AReadKeepsOnlyRowsAndHandsOnTheWholeAnswer)
{
    // Unset until an answer has come. Afterwards an answer that is no list leaves an empty list,
    // so the two states can be told apart.
    EXPECT_FALSE(client->getBookmarksData());
    const SignalLog loaded(&client, &ServiceClient::dataLoaded);
    const Value record = ValueRecord{{u"ID"_s, 1}};
    const ValueList rows{record, record, record};

    for (const auto &[answer, kept] :
         {std::pair<Value, ValueList>{rows, rows}, {record, {}}, {0, {}}, {nullptr, {}}}) {
        events.clear();
        service.gateway.answerWith(u"getBookmarks"_s, answer);
        client->getBookmarks(kSubscriber);
        ASSERT_TRUE(waitForEvents(1));
        // The signal carries the answer as it came, even where nothing of it is kept as rows.
        EXPECT_EQ(loaded.last().result, answer);
        EXPECT_EQ(client->getBookmarksData(), kept);
    }
}

TEST_F(Remoting, ARefusedOrEmptyWriteShowsABoxAndRaisesNothing)
{
    // Null, the number 0 and an empty text all count as no result. A record is refused by its
    // negative RESULT_ID, given here as text, and the box then shows its ERR_NUM; the blank after
    // the comma is where a second item would stand.
    const std::pair<Value, QString> cases[] = {
        {nullptr, u"delBookmark NO Post Result."_s},
        {0, u"delBookmark NO Post Result."_s},
        {"", u"delBookmark NO Post Result."_s},
        {ValueRecord{{u"RESULT_ID"_s, "-1"}, {u"ERR_NUM"_s, 12}},
         u"delBookmark Returned ERROR: (12, )"_s},
    };
    for (const auto &[answer, text] : cases) {
        service.gateway.answerWith(u"delBookmark"_s, answer);
        client->delBookmark(1);
        EXPECT_EQ(dismissBox(), text);
        // An empty list rather than an unset value, and no event, so a listener waiting for
        // dataPosted hears nothing of the refusal.
        EXPECT_EQ(client->delBookmarkResult(), ValueList());
    }
    EXPECT_THAT(events, testing::IsEmpty());
}

TEST_F(Remoting, AnAcceptedWriteIsTheOnlyItemOfItsResult)
{
    // The text "0" is accepted, unlike the number 0 in the test above, and so is a record whose
    // RESULT_ID is 0.
    for (const Value &answer : {Value(57), Value("0"), Value(ValueRecord{{u"RESULT_ID"_s, 0}})}) {
        events.clear();
        service.gateway.answerWith(u"createProfile"_s, answer);
        client->createProfile(kSubscriber, u"name"_s, u"1,2"_s);
        ASSERT_TRUE(waitForEvents(1));
        EXPECT_EQ(client->createProfileResult(), ValueList{answer});
    }
    EXPECT_EQ(boxText(), QString());
}

TEST_F(Remoting, AFaultNamesTheServiceAndLeavesAFreshClient)
{
    client.reportFaultsAs(u"7"_s);
    // A first successful read gives the client data, so that its absence after the fault shows
    // that a fresh MainDM has taken over.
    client->getBookmarks(kSubscriber);
    ASSERT_TRUE(waitForEvents(1));
    events.clear();

    core().busy.showGlobalSplash();
    service.gateway.fail(u"getBookmarks"_s, Gateway::Failure::HttpError);
    client->getBookmarks(kSubscriber);
    EXPECT_EQ(dismissBox(), u"Connection error #7"_s);
    // On a fault the loaded event names the service instead of the operation, and it comes before
    // the fault event.
    EXPECT_THAT(events, ElementsAre("loaded "_L1 + service.configuration().service.playerService,
                                    u"fault"_s));
    EXPECT_FALSE(core().busy.splash());
    EXPECT_FALSE(client->getBookmarksData());
    // A fault reported under a number ends with its box; the program goes on, the splash is gone
    // and the replaced client has been deleted.
    EXPECT_EQ(application.terminations, 0);
    EXPECT_EQ(livingClients(), 1);
}

TEST_F(Remoting, FifteenSecondsOfSilenceEndTheProgramOnADevice)
{
    service.gateway.fail(u"getServerTime"_s, Gateway::Failure::Silence);
    client->getServerTime();
    // The call must have arrived before the clock moves. The limit is then met to the millisecond:
    // 14999 + 1 = 15000.
    service.waitForCall(u"getServerTime"_s);
    clock.advance(14999ms);
    EXPECT_THAT(events, testing::IsEmpty());

    clock.advance(1ms);
    ASSERT_TRUE(waitForEvents(2));
    // The program ends only once the box has been dismissed, so the message can be read first.
    EXPECT_EQ(application.terminations, 0);
    EXPECT_EQ(dismissBox(), qtTrId("app.connectionError.msg"));
    EXPECT_EQ(application.terminations, 1);
}

TEST_F(Remoting, AnAnswerStillDueOnTheReplacedClientArrives)
{
    // Swallows the fault of getBookmarks, which would otherwise bring up a box.
    client.setFaultHandler([](const NetError &) {});
    service.gateway.delay(u"getServerTime"_s, 2s);
    service.gateway.fail(u"getBookmarks"_s);
    client->getServerTime();
    service.waitForCall(u"getServerTime"_s);
    client->getBookmarks(kSubscriber);
    // The loaded and the fault event of getBookmarks. From here a new MainDM is in place while the
    // old one still waits for the server time.
    ASSERT_TRUE(waitForEvents(2));

    clock.advance(2s);
    // The third event comes from the old client, so it must live on, connected to the
    // ServiceClient, until its last answer is in.
    ASSERT_TRUE(waitForEvents(3));
    EXPECT_EQ(events.last(), u"loaded getServerTime"_s);
}

TEST_F(Remoting, CallsOutliveTheirOwnerAndItsListenersDoNot)
{
    service.gateway.fail(u"getBookmarks"_s);
    {
        // The owner goes at the end of this block with both calls still under way. They reach the
        // gateway all the same, and their client is deleted after that, which leaves the one of
        // the fixture.
        ServiceClient shortLived(core());
        shortLived.reportFaultsAs(u"1"_s);
        shortLived->updateLoginInfo(u"a@b.c"_s, u"token"_s);
        shortLived->getBookmarks(kSubscriber);
    }
    ASSERT_TRUE(waitFor([this] { return livingClients() == 1; }));
    EXPECT_EQ(service.gateway.calls().size(), 2);
    // The failed call would have shown a box under number 1, but that handling ended with its
    // owner.
    EXPECT_FALSE(popUp<AlertDialog>());
}

/// The gateway is a loopback server that keeps what each call sends.
class WireBytes : public CoreTest
{
protected:
    // Points the core at the raw server before a client is made, so the calls of the test go
    // there.
    WireBytes() { restart({.gateway = gateway.url(u"/gateway"_s)}); }

    /// The body of the next request, once it has arrived whole.
    QByteArray nextBody()
    {
        QTcpSocket &socket = gateway.accept();
        QByteArray request;
        const auto whole = [&] {
            // The request may arrive in pieces, so they are gathered until the length is known and
            // reached.
            request += socket.readAll();
            const qsizetype headEnd = request.indexOf("\r\n\r\n");
            // Header names may come in either case. Lowering the case of ASCII bytes does not move
            // them, so the position holds for the original request too.
            const qsizetype lengthAt = request.toLower().indexOf("content-length:");
            // The length is read only when the head is complete, since its digits could otherwise
            // be cut off.
            if (headEnd < 0 || lengthAt < 0)
                return false;
            const qsizetype lineEnd = request.indexOf("\r\n", lengthAt);
            const int length =
                request.mid(lengthAt + 15, lineEnd - lengthAt - 15).trimmed().toInt();
            // The 4 stands for the blank line that ends the head and is not part of the body.
            return request.size() >= headEnd + 4 + length;
        };
        EXPECT_TRUE(waitFor(whole));
        // Any reply will do to end the call. This one makes it a fault, which the test's handler
        // ignores.
        socket.write(test::response({}, "500 Internal Server Error"));
        socket.disconnectFromHost();
        return request.mid(request.indexOf("\r\n\r\n") + 4);
    }

    ScriptedServer gateway;
};

// The files hold what these calls sent while they still took their arguments one by one. For a new
// call, check the hex that a failure prints (data/dissect in the AMF tests reads it), and keep it
// with `xxd -r -p`.
TEST_F(WireBytes, CallsOfManyArgumentsSendTheCheckedBytes)
{
    const QString a = u"a"_s, b = u"b"_s, c = u"c"_s, d = u"d"_s, e = u"e"_s, f = u"ž"_s;
    // The name selects the stored file, so it has to match the file name as well as the operation.
    const std::pair<const char *, std::function<void(MainDM &)>> calls[] = {
        {"getLoginInfo2",
         [&](MainDM &dm) {
             // Designated initialisers must follow the order in which the members are declared, so
             // moving a member stops this from compiling.
             dm.getLoginInfo2({.email = a,
                               .password = b,
                               .loginToken = c,
                               .userCookie = d,
                               .deviceCaps = e,
                               .lastSessionID = f});
         }},
        {"createUser",
         [&](MainDM &dm) {
             dm.createUser({.email = a, .password = b, .agentCode = c, .agent = 1, .language = 2});
         }},
        {"payOrvelin",
         [&](MainDM &dm) {
             // The amount is the one value here with a fraction.
             dm.payOrvelin({.userID = 1,
                            .firstName = a,
                            .lastName = b,
                            .address = c,
                            .city = d,
                            .state = e,
                            .postalCode = f,
                            .country = a,
                            .phone = b,
                            .email = c,
                            .amount = 9.5,
                            .cardType = d,
                            .cardNumber = e,
                            .cardExpiry = f,
                            .cardSecurityCode = a,
                            .orderType = 2,
                            .orderCount = 3,
                            .playerCount = 4,
                            .currencyZone = 5,
                            .couponText = b,
                            .language = 6,
                            .agent = 7,
                            .gatewayID = 8});
         }},
        {"cancelQivRecurrentPayment",
         [&](MainDM &dm) {
             dm.cancelQivRecurrentPayment(
                 {.userID = 1, .subscriptionID = a, .password = b, .language = 2, .gatewayID = 3});
         }},
        {"updateFbPostInfo",
         [&](MainDM &dm) {
             dm.updateFbPostInfo({.fbUserID = a,
                                  .firstName = b,
                                  .lastName = c,
                                  .gender = d,
                                  .locale = e,
                                  .name = f,
                                  .timeZone = 1,
                                  .link = a,
                                  .flag = 2,
                                  .resultCode = 3,
                                  .userID = 4});
         }},
        {"getCoupon",
         [&](MainDM &dm) {
             dm.getCoupon(
                 {.userID = 1, .couponText = a, .orderCount = 2, .orderType = 3, .language = 4});
         }},
        {"applyCoupon",
         [&](MainDM &dm) {
             dm.applyCoupon({.userID = 1,
                             .couponID = 2,
                             .expiry = a,
                             .relatedOrderType = 3,
                             .couponText = b,
                             .language = 4});
         }},
        {"getPlayerSettings",
         [&](MainDM &dm) {
             dm.getPlayerSettings({.bypassKey = a,
                                   .userCookie = b,
                                   .sessionID = c,
                                   .agent = 1,
                                   .version = d,
                                   .playerType = 2,
                                   .forcedLanguage = 3});
         }},
        {"saveBookmark",
         [&](MainDM &dm) {
             // One member between saveForSelf and sendToEmail is left unset here, the one given as
             // std::nullopt in the round trip above.
             dm.saveBookmark({.userID = 1,
                              .channelID = 2,
                              .day = 3,
                              .streamTime = 4,
                              .encoderTaskID = 5,
                              .title = a,
                              .saveForSelf = 6,
                              .sendToEmail = b,
                              .emailSubject = c,
                              .link = d});
         }},
        {"addEditContact",
         [&](MainDM &dm) {
             dm.addEditContact({.userID = 1,
                                .firstName = a,
                                .lastName = b,
                                .address = c,
                                .city = d,
                                .postalCode = e,
                                .country = f,
                                .phone = a});
         }},
    };
    for (const auto &[name, call] : calls) {
        // A client for each call, as the reply of 500 ends in a fault and the next call should not
        // depend on what that leaves behind.
        ServiceClient client(core());
        client.setFaultHandler([](const NetError &) {});
        call(*client);
        const QByteArray body = nextBody();
        EXPECT_EQ(body.toHex(), test::readFile(u"%1/%2.amf"_s.arg(MAINDM_FIXTURES, name)).toHex())
            << name;
    }
}

using FatalFault = CoreTest;

TEST_F(FatalFault, RestartsInAPageOnceThereIsAMainController)
{
    // Comes before the client is made, so that the client belongs to the core with these settings.
    restart({.agent = GlobalConsts::AGENT_QIV, .page = u"https://tv.example/"_s});
    service.gateway.fail(u"getServerTime"_s);
    ServiceClient client(core());

    client->getServerTime();
    EXPECT_TRUE(dismissBox().endsWith(qtTrId("app.ifYouHaveQuests")));
    // In a page the fault restarts the program once its box is dismissed, and does not merely end
    // it.
    EXPECT_EQ(application.restarts, 1);

    // The gateway still fails the same call, so only the absence of a main controller differs: the
    // restarts stay at 1 and the program is terminated instead.
    application.mainController = false;
    client->getServerTime();
    dismissBox();
    EXPECT_EQ(application.restarts, 1);
    EXPECT_EQ(application.terminations, 1);
}

} // namespace
} // namespace orvelin::test
