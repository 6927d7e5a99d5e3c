/*
 * Feeds the program long runs of pseudo-random clicks and keys while its services are disturbed,
 * and checks that it stays usable. RandomInputs holds the generator, the inputs, the disturbances
 * and a short log; the tests differ in what they demand. RandomInput wants a channel to play at
 * the end in either layout, while RandomKeys stops as soon as the full-screen guide no longer
 * reacts to the keys that leave it. All choices come from one seeded generator, so an added or
 * removed draw changes everything that follows it.
 */
#include "SturdinessTest.h"

#include "guide/Guide.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

#include <deque>
#include <random>

namespace orvelin::test {
namespace {

using namespace GlobalConsts;
using enum Key;
using devserver::Gateway;

// clang-format off
/// Those of a remote control come up more often.
constexpr Key kKeys[] = {
    Up, Down, Left, Right, Enter, Up, Down, Left, Right, Enter, Down, Right, Enter, Down, Back, Escape,
    Menu, Search, Rewind, FastForward, PageUp, PageDown, Space, Tab, Backspace, Delete, Home, End,
    Digit0, Digit1, Digit1, Digit2, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A, B, C, D, E, G, H, I, J, K, M, N, P, Q, R, S, T, V, W, X, Z,
    Slash, Backslash, Equal, LeftBracket, RightBracket, MediaLive,
};

// getChannelDateEPG stands here twice, so it is drawn 2 times in 16, twice as often as any other
// operation.
constexpr const char *kOperations[] = {
    "getChannelDateEPG", "getChannelDateEPG", "getNowOn", "searchEPG", "getBookmarks", "saveBookmark",
    "delBookmark", "getBookmarkEmails", "createProfile", "changeProfile", "delProfile", "getChannelInfo",
    "getLastSubInfo", "checkForQivRecurrentPayment", "getServerListForTest", "terminateSession",
};
// clang-format on

/// ORVELIN_RANDOM_SEED tries another sequence than the usual one.
struct RandomInputs : SturdinessTest
{
    static constexpr int kInputs = 20'000;

    // Gives 0 to bound - 1. The bound must be above zero, so anyOf() needs a range that is not
    // empty.
    int below(qsizetype bound) { return int(random() % bound); }

    template <typename Range>
    auto anyOf(const Range &range)
    {
        return range[below(std::ssize(range))];
    }

    /// Keeps the latest inputs and faults, to tell how a state came about.
    void log(const QString &line)
    {
        events.push_back(
            u"%1 s  %2"_s.arg(double(Clock::uptime().count()) / 1000, 0, 'f', 2).arg(line));
        // Trimmed after each addition, so at most kLogLength lines remain and the oldest go first.
        if (events.size() > kLogLength)
            events.pop_front();
    }

    std::string logged() const
    {
        QStringList lines(events.cbegin(), events.cend());
        return lines.join(u'\n').toStdString();
    }

    static QString nameOf(const QWidget *widget)
    {
        if (!widget)
            return u"nothing"_s;
        QString name = QString::fromLatin1(widget->metaObject()->className());
        if (!widget->objectName().isEmpty())
            name += u" "_s + widget->objectName();
        return name;
    }

    static QString nameOf(Key key)
    {
        const int code = keyCode(key);
        // Printable codes appear as their character, 65 as A; a space, 32, and anything outside 33
        // to 126 appear as a number.
        return code > 32 && code < 127 ? QString(QChar(code)) : QString::number(code);
    }

    /// What a user sees change when a key is heard: the windows that are up, what has the focus and
    /// what a field holds, and whether the guide is shown.
    QString whatShows()
    {
        // The result is only compared with an earlier one, so a change that touches none of these
        // parts, such as a moved highlight, counts as nothing happening.
        QStringList parts;
        for (const QWidget *popUp : stage.popUps().visible())
            parts << nameOf(popUp);
        const QWidget *focus = QApplication::focusWidget();
        parts << u"focus "_s + nameOf(focus);
        if (const auto *field = qobject_cast<const QLineEdit *>(focus))
            parts << u"holding \"%1\""_s.arg(field->text());
        if (menu().isEpgPanelVisible())
            parts << u"guide"_s;
        return parts.join(u", "_s);
    }

    /// The full-screen guide, with nothing over it.
    bool guideOnTop()
    {
        const QList<QWidget *> popUps = stage.popUps().visible();
        // Checks for an empty list before last(), and asks for the guide only once the player has
        // loaded.
        return menu().playerFullyLoaded() && !popUps.isEmpty()
               && popUps.last() == static_cast<QWidget *>(menu().guide());
    }

    /// Whether Escape, "/" or Back changes what shows within the patience of a user.
    bool hearsTheWayOut()
    {
        constexpr Key kWaysOut[] = {Key::Escape, Key::Slash, Key::Back};
        const Clock::Duration start = Clock::uptime();
        // The time is checked between rounds only. A round waits three times 700 ms and then 1 s,
        // about 3.1 s, so a fourth one still starts at about 9.3 s and may run past the ten.
        while (Clock::uptime() - start < kPatience) {
            for (const Key key : kWaysOut) {
                // Taken anew for each key, so that a change is credited to the key just pressed.
                // The end of the run counts as a reaction too.
                const QString before = whatShows();
                press(key);
                // Room for a second key of a command.
                pass(700ms);
                if (runHasEnded() || whatShows() != before)
                    return true;
                log(u"%1 unheard: %2"_s.arg(nameOf(key), before));
            }
            pass(1s);
        }
        return false;
    }

    void clickSomewhere()
    {
        QList<QAbstractButton *> buttons = stage.findChildren<QAbstractButton *>();
        // findChildren() also returns buttons of hidden screens, which have no place that could be
        // clicked.
        buttons.removeIf([](const QWidget *button) { return !button->isVisible(); });
        QPoint point(below(stage.width()), below(stage.height()));
        // One click in three aims at the middle of a visible button, since purely random points
        // would seldom hit a small one.
        if (!buttons.isEmpty() && below(3) == 0) {
            const QWidget *button = anyOf(buttons);
            point = button->mapTo(&stage, button->rect().center());
        }
        // A button may reach beyond the stage, and then this input is skipped.
        if (!stage.rect().contains(point))
            return;
        hover(&stage, point);
        const bool twice = below(6) == 0;
        // Logged before the click, while the widget under the point is still the one that will
        // receive it.
        log(u"%1 at %2,%3 on %4"_s.arg(twice ? u"double click"_s : u"click"_s)
                .arg(point.x())
                .arg(point.y())
                .arg(nameOf(stage.childAt(point))));
        (twice ? doubleClick : click)(&stage, point);
    }

    void giveInput()
    {
        // Of 100 values, 0 to 24 click, 25 and 26 hold a key, and the other 73 press one.
        const int kind = below(100);
        if (kind < 25) {
            clickSomewhere();
        } else if (kind < 27) {
            const Key key = anyOf(kKeys);
            log(u"hold %1 on %2"_s.arg(nameOf(key), nameOf(QApplication::focusWidget())));
            for (int i = 0; i < 6; ++i) {
                // The first event is the real press and the five after it are repeats, 40 ms
                // apart, so the key is held for 240 ms.
                keyDown(key, i > 0);
                clock.advance(40ms);
            }
            keyUp(key);
        } else {
            const Key key = anyOf(kKeys);
            log(u"press %1 on %2"_s.arg(nameOf(key), nameOf(QApplication::focusWidget())));
            press(key);
        }
    }

    void disturbService()
    {
        // Healing first keeps disturbances from piling up: at most one is in force, and it lasts
        // until the next call.
        healService();
        const auto servers = service.streamServers();
        const int serverIndex = below(std::ssize(servers));
        devserver::StreamServer &server = *servers[serverIndex];
        const QString serverName = u"stream server %1"_s.arg(serverIndex + 1);
        const std::chrono::milliseconds delay(below(4000));
        const auto failing = [&] {
            // The index is cast to Gateway::Failure, so the order of these texts has to match that
            // enumeration.
            constexpr const char *kFailures[] = {"a fault", "an HTTP error", "silence",
                                                 "a cut-short answer"};
            const char *operation = anyOf(kOperations);
            const int failure = below(std::ssize(kFailures));
            service.gateway.fail(operation, Gateway::Failure(failure));
            return u"%1 answers with %2"_s.arg(QLatin1String(operation),
                                               QLatin1String(kFailures[failure]));
        };
        // One entry is drawn out of nine; the first leaves the service healed, and a failing
        // operation has two chances. The lambdas refer to locals, so the chosen one is called
        // before this method returns.
        const std::function<QString()> disturbances[] = {
            [] { return u"nothing"_s; },
            [&] {
                service.gateway.delay(Gateway::kAny, delay);
                return u"the gateway answers %1 ms late"_s.arg(delay.count());
            },
            failing,
            failing,
            [&] {
                server.refuse();
                return serverName + u" refuses"_s;
            },
            [&] {
                server.staySilent();
                return serverName + u" stays silent"_s;
            },
            [&] {
                server.delayAnswers(delay);
                return serverName + u" answers %1 ms late"_s.arg(delay.count());
            },
            [&] {
                const int sequences = below(4);
                server.closeAfter(sequences);
                return serverName + u" closes after %1 sequences"_s.arg(sequences);
            },
            [&] {
                // Sets a single bit from 8 to 22, so the status lies between 256 and 4,194,304.
                const int status = 1 << (8 + below(15));
                const int sequences = below(4);
                server.sendStatus(status, sequences);
                return serverName
                       + u" sends status %1 after %2 sequences"_s.arg(status).arg(sequences);
            },
        };
        log(u"service: "_s + anyOf(disturbances)());
    }

    // 60 ms stands here twice and so is drawn in a quarter of the cases.
    static constexpr Clock::Duration kPauses[] = {0ms, 10ms, 20ms, 60ms, 60ms, 130ms, 320ms, 560ms};
    static constexpr std::size_t kLogLength = 120;
    static constexpr Clock::Duration kPatience = 10s;

    // Without the variable the seed is 0, so a plain run repeats the same draws.
    std::mt19937 random{unsigned(qEnvironmentVariableIntValue("ORVELIN_RANDOM_SEED"))};
    /// The latest inputs and disturbances, oldest first.
    std::deque<QString> events;
    QString lastShown;
};

struct RandomInput : RandomInputs, testing::WithParamInterface<int>
{};

/// The set-top-box layout, whose guide is a window of its own.
struct RandomKeys : RandomInputs
{};

TEST_P(RandomInput, LeavesAProgramThatStillPlays)
{
    const int style = GetParam();

    relaunch(style);
    ASSERT_TRUE(reachLoaded());
    for (int input = 0; input < kInputs; ++input) {
        // Inputs 149, 299 and so on, which makes 133 disturbances in 20,000 inputs.
        if (input % 150 == 149)
            disturbService();
        // Only the web layout is resized, to widths from 640 to 1919 and heights from 400 to 1079.
        if (input % 1000 == 999 && style == GUI_STYLE_WEB)
            stage.resize(640 + below(1280), 400 + below(680));
        giveInput();
        clock.advance(anyOf(kPauses));
        if (runHasEnded()) {
            relaunch(style);
            // The result is ignored because a disturbed service may keep the program from loading;
            // the inputs then go to whatever is up.
            std::ignore = reach([this] { return menu().playerFullyLoaded(); }, 6s);
        }
    }

    // The closing checks are about the program, so the last disturbance must not be able to fail
    // them.
    healService();
    // The stream servers' last words, and the splash's patience, run out first.
    pass(55s);
    ASSERT_TRUE(returnToThePicture(style));
    EXPECT_TRUE(startsAChannel());
    screenshot(u"random-input-%1"_s.arg(style));
}

/// ORVELIN_RANDOM_INPUTS sets how many inputs to give.
TEST_F(RandomKeys, LeaveTheGuideHearingTheWayOut)
{
    const int inputs = qEnvironmentVariableIntValue("ORVELIN_RANDOM_INPUTS");

    relaunch(GUI_STYLE_STB);
    ASSERT_TRUE(reachLoaded());
    // An unset or zero variable falls back to kInputs.
    for (int input = 0; input < (inputs > 0 ? inputs : kInputs); ++input) {
        if (input % 150 == 149)
            disturbService();
        giveInput();
        clock.advance(anyOf(kPauses));
        // exchange() stores the new state in any case, so a line is written only when it differs
        // from the one before.
        if (const QString shows = whatShows(); shows != std::exchange(lastShown, shows))
            log(u"  shows "_s + shows);
        if (runHasEnded()) {
            log(u"relaunched"_s);
            relaunch(GUI_STYLE_STB);
            // Every 20th input is followed by the check, unless the run has just ended or
            // something covers the guide. The check draws no random numbers, so it does not shift
            // the choice of later inputs, though its keys do change what they meet.
            std::ignore = reach([this] { return menu().playerFullyLoaded(); }, 6s);
        } else if (input % 20 == 19 && guideOnTop() && !hearsTheWayOut()) {
            screenshot(u"unheard-%1"_s.arg(qEnvironmentVariableIntValue("ORVELIN_RANDOM_SEED")));
            FAIL() << "Unheard after input " << input << ":\n" << logged();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layout, RandomInput, testing::Values(GUI_STYLE_WEB, GUI_STYLE_STB),
                         styleCaseName);

} // namespace
} // namespace orvelin::test
