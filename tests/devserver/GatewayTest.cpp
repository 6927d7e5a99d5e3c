/*
 * Checks the gateway's operations, the state behind them and the failures it can play on demand.
 * Tests reach it in two ways: through the client over HTTP, where service names, transport errors
 * and timeouts matter, and directly by operation name, where just the answer matters. Both ways
 * work on the same accounts, profiles and bookmarks, so an effect made one way is visible the
 * other. Time comes from a manual clock, which lets tests cross midnight or reach a timeout
 * without waiting.
 */
#include "devserver/Answers.h"
#include "devserver/Operation.h"
#include "platform/net/RemotingClient.h"
#include "support/base/ManualClock.h"
#include "support/base/Printers.h"
#include "support/base/Wait.h"
#include "support/service/TestService.h"

#include <QCryptographicHash>
#include <QScopeGuard>

#include <gmock/gmock.h>

#include <ctime>

namespace orvelin::devserver {
namespace {

// The result of one call through the client. An answered call has no error; a failed one has a
// null answer and the kind of error.
struct Outcome
{
    Value answer;
    std::optional<NetError::Kind> error;
};

// Member order matters: the clock exists before the service is built and outlives it, and the
// client needs the service's address, so it comes last.
class GatewayTest : public testing::Test
{
protected:
    // Begins a call without waiting, so that a test can have several under way. The outcome stays
    // empty until a signal arrives, and the handlers share its ownership, so a late report still
    // has somewhere to go after the caller has let go of it.
    std::shared_ptr<std::optional<Outcome>> start(const char *serviceName, const char *operation,
                                                  const ValueList &arguments)
    {
        auto outcome = std::make_shared<std::optional<Outcome>>();
        const RemoteCall *call = client.call(serviceName, operation, arguments);
        QObject::connect(call, &RemoteCall::answered,
                         [outcome](const Value &answer) { *outcome = {answer}; });
        QObject::connect(call, &RemoteCall::failed, [outcome](const NetError &error) {
            *outcome = {{}, error.kind};
        });
        return outcome;
    }

    // Starts a call and waits for its report. If none comes, the expectation fails and an empty
    // Outcome is returned, which has no error either, so the caller's own check of the error may
    // still pass.
    Outcome call(const char *serviceName, const char *operation, const ValueList &arguments = {})
    {
        const auto outcome = start(serviceName, operation, arguments);
        EXPECT_TRUE(test::waitFor([&] { return outcome->has_value(); }));
        return outcome->value_or(Outcome());
    }

    // Skips the client and takes the value at once, so it suits operations that are expected to
    // answer rather than fault.
    Value ask(const char *operation, const ValueList &arguments)
    {
        return service.gateway.answer(operation, arguments).value();
    }
    // The address is written with a capital V while the account is addressed in lower case
    // elsewhere, so each login here also relies on addresses matching regardless of case.
    Value logIn(const QString &password, const QString &token = {})
    {
        return ask("getLoginInfo2", {"Viewer@example.com", password, token, "", "", ""});
    }

    test::ManualClock clock;
    test::TestService service;
    RemotingClient client{service.configuration().service.gateway, 15s};
};

TEST_F(GatewayTest, AnswersFortyOperationsEvenForUnknownUsers)
{
    const std::pair<const char *, std::span<const Operation>> services[] = {
        {kUserService, userOperations()},
        {kPlayerService, playerOperations()},
        {kContactService, contactOperations()},
        {kGuideService, guideOperations()},
    };
    for (const auto &[name, operations] : services) {
        for (const Operation &operation : operations) {
            ValueList arguments;
            // A signature has one character per argument: S gets a text and any other character
            // the number 7. One that begins with S and has two more characters of other kinds is
            // called with "text", 7, 7.
            for (const char kind : std::string_view(operation.signature))
                arguments.append(kind == 'S' ? Value("text") : Value(7));
            EXPECT_EQ(call(name, operation.name, arguments).error, std::nullopt) << operation.name;
            // Compares what the gateway received with what was sent, so a type lost on the way,
            // such as a number turned into text, would show.
            EXPECT_EQ(service.waitForCall(operation.name), arguments);
        }
    }
    // One call was made per table entry, so the total also catches an operation dropped from or
    // added to the tables.
    EXPECT_EQ(service.gateway.calls().size(), 40);
}

TEST_F(GatewayTest, FaultsOnTheWrongServiceOrArguments)
{
    constexpr auto kFault = NetError::Kind::ServiceFault;
    // The operation exists, but on the player service; the service name has to match too.
    EXPECT_EQ(call(kUserService, "getBookmarks", {kSubscriber}).error, kFault);
    EXPECT_EQ(call(kPlayerService, "getEverything").error, kFault);
    // In turn: too few arguments, a text where a number belongs, a fraction where a whole number
    // belongs, and one argument too many.
    for (const ValueList &arguments :
         {ValueList{}, ValueList{"1000"}, ValueList{0.5}, ValueList{1, 2}})
        EXPECT_EQ(call(kPlayerService, "getBookmarks", arguments).error, kFault);
}

TEST_F(GatewayTest, LogsInByPasswordOrTokenUntilThePasswordChanges)
{
    const QString password = service.account().password;
    EXPECT_EQ(logIn(password)["USER_ID"], kSubscriber);
    EXPECT_TRUE(logIn("wrong").isNull());
    // With both password and token empty, the login has to be refused rather than match an account
    // that has no token.
    EXPECT_TRUE(logIn("").isNull());

    // The token is the SHA-256, in hexadecimal, of the lower-case address, the password, a hyphen
    // and the login salt. A client that hashed the address as typed, with its capital, would get a
    // different token.
    const QString input =
        "viewer@example.com" + password + '-' + service.configuration().keys.loginSalt;
    const QString token =
        QCryptographicHash::hash(input.toUtf8(), QCryptographicHash::Sha256).toHex();
    EXPECT_EQ(logIn("", token)["IS_ENABLED"], 1);
    // This replaces the accepted token, not the password: the computed token stops working, the
    // new text is accepted in the token's place, and the old password still passes changePassword
    // below.
    ask("updateLoginInfo", {"viewer@example.com", "another"});
    EXPECT_TRUE(logIn("", token).isNull());
    EXPECT_EQ(logIn("", "another")["IS_ENABLED"], 1);

    // A wrong current password gives -1 and changes nothing. The right one gives 1 and also ends
    // the token set above, so only the new password logs in.
    EXPECT_EQ(ask("changePassword", {kSubscriber, "wrong", "next"}), -1);
    EXPECT_EQ(ask("changePassword", {kSubscriber, password, "next"}), 1);
    EXPECT_TRUE(logIn("", "another").isNull());
    EXPECT_EQ(logIn("next")["IS_ENABLED"], 1);
}

TEST_F(GatewayTest, AFreeCouponRenewsAnExpiredAccountOnce)
{
    // Asks afresh at each use, so the same check can be made before and after the coupon.
    const auto isSeriesChannelActive = [&] {
        return ask("getChannelInfo", {kExpired, "", "", 20}).at(1)["ACTIVE"].toBool();
    };
    EXPECT_FALSE(isSeriesChannelActive());

    // The coupon's id, expiry date and text from this answer have to be handed back when applying
    // it.
    const Value coupon = ask("getCoupon", {kExpired, "freemonth", 1, 302, 1});
    const ValueList application{kExpired, coupon["COUPON_ID"],   coupon["EXP_DATE_STR"],
                                302,      coupon["COUPON_TEXT"], 1};
    EXPECT_EQ(ask("applyCoupon", application)["ID"], 1);
    EXPECT_TRUE(isSeriesChannelActive());
    // The clock stands at 15 March 2024, so the month counts from today and not from the date on
    // which the account had expired. Applying the same coupon again gives ID 0.
    EXPECT_EQ(service.logIn(kExpired)["SUB_EXP_DATE"], "2024-04-15");
    EXPECT_EQ(ask("applyCoupon", application)["ID"], 0);
}

TEST_F(GatewayTest, KeepsProfilesAndLeavesEmptyFieldsUnchanged)
{
    const Value id = ask("createProfile", {kSubscriber, "Mine", "3,1"});
    // An empty text means "leave as it is". The first change sets just the order, the second just
    // the name, so the profile must end with both "Ours" and "2,1".
    ask("changeProfile", {id, kSubscriber, "", "2,1"});
    ask("changeProfile", {id, kSubscriber, "Ours", ""});
    const ValueRecord expected{{"PROFILE_ID", id},
                               {"USER_ID", kSubscriber},
                               {"PROFILE_NAME", "Ours"},
                               {"CHANNELS_ORDER", "2,1"}};
    EXPECT_EQ(ask("getProfiles", {kSubscriber, "", "", 20}), ValueList{expected});

    // Profile 0 was never created here, yet it takes an order, and that is the order
    // getChannelInfo follows: 9 and 4 come first, then the channels not named, from 1 on.
    EXPECT_EQ(ask("changeProfile", {0, kSubscriber, "", "9,4"})["RESULT_ID"], 0);
    const Value channels = ask("getChannelInfo", {kSubscriber, "", "", 20});
    EXPECT_EQ((ValueList{channels.at(0)["CHANNEL_ID"], channels.at(1)["CHANNEL_ID"],
                         channels.at(2)["CHANNEL_ID"]}),
              (ValueList{9, 4, 1}));

    EXPECT_EQ(ask("delProfile", {id, kSubscriber})["RESULT_ID"], id);
    // A profile that is already gone gives -1 instead of its id.
    EXPECT_EQ(ask("delProfile", {id, kSubscriber})["RESULT_ID"], -1);
}

TEST_F(GatewayTest, SavesABookmarkForAnotherUserAndRemembersTheAddress)
{
    const Value row = service.guideRows(kPlainChannel, 2).at(5);
    // The offset sent counts from the start of the guide day: the programme's own start plus 90
    // seconds. The service finds the programme from it, and the bookmark read back holds the 90
    // alone.
    const Value saved = ask("saveBookmark", {kSubscriber,
                                             kPlainChannel,
                                             row["EPG_DATE_INT"],
                                             row["START_OFFSET"].toInt() + 90,
                                             row["ENCODER_TASK_ID"],
                                             "Look",
                                             0,
                                             "admin@example.com",
                                             {},
                                             {},
                                             {}});

    // The bookmark belongs to the account with the given address, so the sender's list stays
    // empty, while the GUID finds it without naming a user.
    EXPECT_EQ(ask("getBookmarks", {kSubscriber}).size(), 0);
    EXPECT_EQ(ask("getBookmarkByGUID", {saved["BM_GUID"]}).size(), 1);
    const Value received = ask("getBookmarks", {kAdministrator}).at(0);
    EXPECT_EQ(received["ITEM_ID"], row["ITEM_ID"]);
    EXPECT_EQ(received["BM_OFFSET"], 90);
    EXPECT_EQ(received["REF_USER_EMAIL"], "viewer@example.com");

    const Value email = ask("getBookmarkEmails", {kSubscriber}).at(0);
    EXPECT_EQ(email["OTHER_USER"], 1);
    // The remembered address and the bookmark are separate records, each deleted by its own id.
    ask("delBookmarkEmail", {email["EMAIL_ID"]});
    ask("delBookmark", {received["BOOKMARK_ID"]});
    EXPECT_EQ(ask("getBookmarkEmails", {kSubscriber}).size(), 0);
    EXPECT_EQ(ask("getBookmarks", {kAdministrator}).size(), 0);
}

TEST_F(GatewayTest, GuideDaysJoinUpAcrossMidnightAndAChangeOfTheClocks)
{
    // A null value means that TZ was not set at all, which differs from set but empty; the guard
    // below needs this to put back the right state.
    const QByteArray zone = qgetenv("TZ");
    // A guard, because a failed ASSERT returns from the middle of the test and would leave later
    // tests in the wrong zone. The C library rereads TZ when tzset is called, hence the call after
    // each change.
    const auto restore = qScopeGuard([&] {
        zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
        tzset();
    });
    qputenv("TZ", "Europe/Vilnius");
    tzset();
    // Fourteen days back from here is 18 October, so the range includes 27 October 2024, when
    // clocks in Vilnius go back and the day lasts 25 hours.
    clock.setNow(QDateTime({2024, 11, 1}, {12, 0}));

    // Carried on from day to day without a reset, so a gap or overlap between two guide days shows
    // as well as one within a day. A guide day runs from 00:20 to 00:20.
    QDateTime expectedStart = QDateTime({2024, 10, 18}, {0, 20});
    for (int daysAgo = 14; daysAgo >= 0; --daysAgo) {
        const ValueList rows = service.guideRows(kPlainChannel, daysAgo);
        ASSERT_GT(rows.size(), 10);
        // The last programme has to begin before midnight, still on the day's own date, although
        // it runs on to 00:20.
        EXPECT_TRUE(rows.last()["TIME_STR"].toString().startsWith(
            expectedStart.date().toString(Qt::ISODate)));
        for (const Value &row : rows) {
            ASSERT_EQ(row["TIME_STR"], timeText(expectedStart));
            // addSecs counts real elapsed time. On the day of 25 hours the durations must add up
            // to 90000 seconds, not 86400, to end at 00:20 again.
            expectedStart = expectedStart.addSecs(row["DURATION"].toInt());
        }
        EXPECT_EQ(expectedStart.time(), QTime(0, 20));
    }
    // The guide reaches from 14 days ago to today; one day beyond either end is an empty list, not
    // an error.
    EXPECT_TRUE(service.guideRows(kPlainChannel, 15).isEmpty());
    EXPECT_TRUE(service.guideRows(kPlainChannel, -1).isEmpty());
}

TEST_F(GatewayTest, DayZeroIsTheDayOnAirAndPairsShareTheirSchedule)
{
    // Sends 0 in place of a date, which asks for the guide day now on air, and takes one row from
    // the middle of the morning's list to compare.
    const auto latest = [&](int channelId) {
        return ask("getChannelDateEPG", {channelId, 0, kSubscriber}).at(3);
    };
    EXPECT_EQ(latest(kSdChannel)["EPG_DATE_INT"], 20240315);
    EXPECT_EQ(latest(kSdChannel)["TIME_STR"], latest(kHdChannel)["TIME_STR"]);
    EXPECT_EQ(latest(kSdChannel)["TITLE"], latest(kHdChannel)["TITLE"]);
    EXPECT_NE(latest(kSdChannel)["FILE_NAME"], latest(kHdChannel)["FILE_NAME"]);

    // Ten past midnight is still before 00:20, so the day on air remains the 15th, and what is on
    // now is that day's last programme.
    clock.setNow(QDateTime({2024, 3, 16}, {0, 10}));
    EXPECT_EQ(latest(kSdChannel)["EPG_DATE_INT"], 20240315);
    EXPECT_EQ(ask("getNowOn", {kSubscriber, 20}).at(0)["EPG_ID"],
              service.guideRows(kPlainChannel).last()["ITEM_ID"]);
}

TEST_F(GatewayTest, SearchesDescriptionsOnlyWhenAsked)
{
    EXPECT_EQ(ask("searchEPG", {kSubscriber, "LIGHTHOUSE", 0}).size(), 0);
    // The title found does not contain the word searched for, so the match came from the
    // description, which the last argument switched on.
    const Value hits = ask("searchEPG", {kSubscriber, "LIGHTHOUSE", 1});
    EXPECT_EQ(hits.at(0)["TITLE"], "Salt and Lanterns");
    // Times are written from year down to second, so comparing them as text also compares them in
    // time. A programme still to come must not be the first hit.
    EXPECT_LE(hits.at(0)["TIME_STR"].toString(), timeText(Clock::now()));
}

TEST_F(GatewayTest, ChangesAnswersOnDemand)
{
    // Three ways to change an answer: set fields, which reaches rows deep in a list and keeps the
    // value a text, take a field away, or replace the whole answer.
    service.gateway.overrideFields("getChannelInfo", {{"IS_LOCKED", "1"}});
    service.gateway.removeField("getAppSettings", "PLAYER_VERSION");
    service.gateway.answerWith("delBookmark", 0);
    EXPECT_EQ(call(kPlayerService, "getChannelInfo", {kSubscriber, "", "", 20})
                  .answer.at(30)["IS_LOCKED"],
              "1");
    EXPECT_FALSE(ask("getAppSettings", {20, "", 1, -1}).contains("PLAYER_VERSION"));
    EXPECT_EQ(ask("delBookmark", {1}), 0);
    service.gateway.restoreAnswers();
    EXPECT_TRUE(ask("delBookmark", {1}).isRecord());
}

TEST_F(GatewayTest, FailsOnDemandWithoutEffectAndHeals)
{
    const ValueList arguments{kSubscriber, "Mine", "1"};
    // Silence is left out because it shows only once the client's time runs out; the next test
    // covers it with the clock.
    const std::pair<Gateway::Failure, NetError::Kind> cases[] = {
        {Gateway::Failure::Fault, NetError::Kind::ServiceFault},
        {Gateway::Failure::HttpError, NetError::Kind::HttpStatus},
        {Gateway::Failure::CutShort, NetError::Kind::Io},
    };
    for (const auto &[failure, kind] : cases) {
        service.gateway.fail("createProfile", failure);
        EXPECT_EQ(call(kPlayerService, "createProfile", arguments).error, kind);
    }
    // Now no connection is taken at all, which the client reports as the same kind of error as an
    // answer cut short.
    service.gateway.refuse();
    EXPECT_EQ(call(kPlayerService, "getServerTime").error, NetError::Kind::Io);
    // Three calls to create a profile failed, and none may have left one behind, not even the one
    // whose answer was merely cut short.
    EXPECT_TRUE(service.account().profiles.empty());

    service.gateway.heal();
    EXPECT_TRUE(call(kPlayerService, "createProfile", arguments).answer.isNumber());
}

TEST_F(GatewayTest, HoldsBackDelayedAndSilencedAnswersWhileOthersPass)
{
    service.gateway.delay("getStateList", 5s);
    service.gateway.fail("getCountryList", Gateway::Failure::Silence);
    const auto delayed = start(kContactService, "getStateList", {});
    const auto silenced = start(kContactService, "getCountryList", {1});
    // The call must have reached the gateway before the clock moves, or the delay would start
    // counting too late.
    service.waitForCall("getStateList");
    EXPECT_EQ(call(kPlayerService, "getServerTime").answer["SERVER_TIME"], "2024-03-15 12:00:00");
    EXPECT_FALSE(delayed->has_value());

    clock.advance(5s);
    ASSERT_TRUE(test::waitFor([&] { return delayed->has_value(); }));
    EXPECT_TRUE((*delayed)->answer.isList());
    // Five and ten seconds make the client's limit of 15, so the silenced call now times out,
    // while the delayed one was answered in time.
    clock.advance(10s);
    EXPECT_EQ(silenced->value().error, NetError::Kind::Timeout);
}

} // namespace
} // namespace orvelin::devserver
