/*
 * Spoils the answers of one gateway operation at a time and expects the program to show a message
 * or to carry on. A Spoiler turns a sound answer into a bad one; eachField() builds those that
 * work field by field, and kSpoilers lists them all. For each spoiler the test restores the
 * gateway, installs the rewrite, relaunches, and, if the player loads, sends tour() through the
 * screens that use the answers.
 */
#include "SturdinessTest.h"
#include "app/controller/Screens.h"

#include <climits>

namespace orvelin::test {
namespace {

using namespace GlobalConsts;

using Spoiler = std::function<Value(const Value &answer)>;

/// Changes every field of the answer's records but those without which it would be refused unread.
Spoiler eachField(const std::function<std::optional<Value>(const Value &)> &change)
{
    // The lambdas capture by value because the Spoiler outlives this call. Only the outer fields
    // of a record are changed; a nested record is handed to `change` as one value.
    const auto spoilRecord = [change](const Value &record) -> Value {
        static const QStringList kGates{u"PLAYER_VERSION"_s, u"IS_ENABLED"_s, u"HAS_SUBSCRIPTION"_s,
                                        u"SERVER_TIME"_s,    u"SESSION_ID"_s, u"R_CTY_CODE"_s};
        if (!record.isRecord())
            return change(record).value_or(Value());
        ValueRecord fields;
        for (const auto &[key, value] : record.toRecord().asKeyValueRange()) {
            // An empty result drops the key altogether, which is how "no keys" works; for an
            // answer that is no record it becomes a null value instead.
            if (const std::optional<Value> spoilt = kGates.contains(key) ? value : change(value))
                fields.insert(key, *spoilt);
        }
        return fields;
    };
    return [spoilRecord](const Value &answer) -> Value {
        if (!answer.isList())
            return spoilRecord(answer);
        // Every other row stays sound, so that screens have something to stand on.
        ValueList rows = answer.toList();
        // Of three rows, 0 and 2 are spoilt and 1 stays sound. A list with a single row has no
        // sound one left.
        for (qsizetype i = 0; i < rows.size(); i += 2)
            rows[i] = spoilRecord(rows[i]);
        return rows;
    };
}

Spoiler eachFieldIs(const Value &value)
{
    return eachField([value](const Value &) { return value; });
}

const std::pair<const char *, Spoiler> kSpoilers[] = {
    {"null", [](const Value &) { return Value(); }},
    {"a number", [](const Value &) { return 7; }},
    {"no rows", [](const Value &) { return ValueList(); }},
    {"no keys", eachField([](const Value &) { return std::nullopt; })},
    {"empty", eachFieldIs("")},
    {"wrong types", eachFieldIs(ValueList{ValueRecord{{"a", true}}})},
    {"lowest", eachFieldIs(INT_MIN)},
    {"huge", eachField([](const Value &value) {
         // Eight characters 2000 times over make a text of 16,000, with markup and a place marker
         // that a later QString::arg() would fill. Anything but text becomes a number far beyond
         // the range of an int.
         return value.isText() ? Value(QString("<b>%1 W ").repeated(2000)) : Value(1e18);
     })},
    {"many rows",
     [](const Value &answer) {
         ValueList rows;
         // Adds the whole answer each time, so three rows end up as 2001, with many duplicates.
         // The size check keeps an empty list from looping for ever; such an answer, or one that
         // is no list, gives no rows.
         while (answer.isList() && answer.size() > 0 && rows.size() < 2000)
             rows += answer.toList();
         return rows;
     }},
};

struct BadAnswers : SturdinessTest, testing::WithParamInterface<std::tuple<int, const char *>>
{
    /// Lets a step take its course, and accepts whatever it has to say.
    void settleDown()
    {
        // A dialog left open would take the keys meant for the next step.
        pass(900ms);
        if (popUp<AlertDialog>())
            press(Key::Enter);
    }

    /// Goes everywhere that an answer can show, for as long as the run lasts.
    void tour()
    {
        const auto giving = [this](UserCommand command, int value = 0) {
            return [this, command, value] { give(command, value); };
        };
        const auto keys = [](std::vector<Key> list) {
            return [list] { std::ranges::for_each(list, [](Key key) { press(key); }); };
        };
        const auto choose = keys({Key::Down, Key::Enter});
        const auto leave = keys({Key::Escape});
        const std::function<void()> steps[] = {
            giving(UserCommand::PlayLive),
            giving(UserCommand::TypedChannel, 11),
            giving(UserCommand::JumpBack1m),
            giving(UserCommand::Bookmark),
            keys({Key::Enter}),
            leave,
            giving(UserCommand::OpenNowOn),
            choose,
            giving(UserCommand::OpenSearchForPlaying),
            choose,
            giving(UserCommand::OpenBookmarks),
            choose,
            giving(UserCommand::ChannelList),
            leave,
            giving(UserCommand::UserPanel, USER_PANEL_SUBSCRIPTION),
            leave,
            giving(UserCommand::UserPanel, USER_SPEEDTEST),
            leave,
        };
        for (const auto &step : steps) {
            // A step may have ended the run, and then there is no screen left for the next
            // command.
            if (runHasEnded())
                return;
            step();
            settleDown();
            // Grabbing paints the stage, so the spoilt values also pass through the drawing code.
            stage.grab();
        }
    }
};

TEST_P(BadAnswers, GiveAMessageOrAHarmlessDefault)
{
    const int style = std::get<0>(GetParam());
    const QString operation = std::get<1>(GetParam());
    storeSettings([](SettingsModel &settings) { settings.startupOption = STARTUP_SHOW_NONE; });
    service.account().administrator = true;

    for (const auto &[name, spoiler] : kSpoilers) {
        SCOPED_TRACE(name);
        // Comes before the new rewrite, so that one spoiler at a time is in force.
        service.gateway.restoreAnswers();
        service.gateway.rewrite(operation, [spoil = spoiler](const Value &answer, const auto &) {
            return spoil(answer);
        });
        const qsizetype calls = callCount(operation);
        // The result is dropped: an end that belongs to the previous round is of no interest to
        // this one.
        runHasEnded();
        relaunch(style);

        // The first splash gives up with a message after 50 s.
        ASSERT_TRUE(reach(
            [this] { return menu().playerFullyLoaded() || menu().screens().isPopupVisible(); },
            70s));
        if (menu().playerFullyLoaded())
            tour();
        // Proves that the operation was really asked for in this round; otherwise a tour that
        // misses it would pass without testing anything.
        EXPECT_GT(callCount(operation), calls);
    }
}

// Two layouts by 13 operations make 26 cases, each running through all nine spoilers. The number
// of the style at the end of a name keeps the two layouts apart.
INSTANTIATE_TEST_SUITE_P(
    Operation, BadAnswers,
    testing::Combine(testing::Values(GUI_STYLE_WEB, GUI_STYLE_STB),
                     testing::Values("getAppSettings", "getLoginInfo2", "getPlayerSettings",
                                     "getProfiles", "getChannelInfo", "getChannelDateEPG",
                                     "getServerListForTest", "getNowOn", "searchEPG",
                                     "getBookmarks", "getBookmarkEmails", "getLastSubInfo",
                                     "checkForQivRecurrentPayment")),
    [](const auto &info) {
        return std::get<1>(info.param) + std::to_string(std::get<0>(info.param));
    });

} // namespace
} // namespace orvelin::test
