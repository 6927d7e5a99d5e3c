#include "SturdinessTest.h"

#include <QAbstractButton>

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

constexpr const char *kOperations[] = {
    "getChannelDateEPG", "getChannelDateEPG", "getNowOn", "searchEPG", "getBookmarks", "saveBookmark",
    "delBookmark", "getBookmarkEmails", "createProfile", "changeProfile", "delProfile", "getChannelInfo",
    "getLastSubInfo", "checkForQivRecurrentPayment", "getServerListForTest", "terminateSession",
};
// clang-format on

/// ORVELIN_RANDOM_SEED tries another sequence than the usual one.
struct RandomInput : SturdinessTest, testing::WithParamInterface<int>
{
    static constexpr int kInputs = 20'000;

    int below(qsizetype bound) { return int(random() % bound); }

    template <typename Range>
    auto anyOf(const Range &range)
    {
        return range[below(std::ssize(range))];
    }

    void clickSomewhere()
    {
        QList<QAbstractButton *> buttons = stage.findChildren<QAbstractButton *>();
        buttons.removeIf([](const QWidget *button) { return !button->isVisible(); });
        QPoint point(below(stage.width()), below(stage.height()));
        if (!buttons.isEmpty() && below(3) == 0) {
            const QWidget *button = anyOf(buttons);
            point = button->mapTo(&stage, button->rect().center());
        }
        if (!stage.rect().contains(point))
            return;
        hover(&stage, point);
        (below(6) == 0 ? doubleClick : click)(&stage, point);
    }

    void giveInput()
    {
        const int kind = below(100);
        if (kind < 25) {
            clickSomewhere();
        } else if (kind < 27) {
            const Key key = anyOf(kKeys);
            for (int i = 0; i < 6; ++i) {
                keyDown(key, i > 0);
                clock.advance(40ms);
            }
            keyUp(key);
        } else {
            press(anyOf(kKeys));
        }
    }

    void disturbService()
    {
        healService();
        devserver::StreamServer &server = *anyOf(service.streamServers());
        const std::chrono::milliseconds delay(below(4000));
        const std::function<void()> disturbances[] = {
            [] {},
            [&] { service.gateway.delay(Gateway::kAny, delay); },
            [&] { service.gateway.fail(anyOf(kOperations), Gateway::Failure(below(4))); },
            [&] { service.gateway.fail(anyOf(kOperations), Gateway::Failure(below(4))); },
            [&] { server.refuse(); },
            [&] { server.staySilent(); },
            [&] { server.delayAnswers(delay); },
            [&] { server.closeAfter(below(4)); },
            [&] { server.sendStatus(1 << (8 + below(15)), below(4)); },
        };
        anyOf(disturbances)();
    }

    std::mt19937 random{unsigned(qEnvironmentVariableIntValue("ORVELIN_RANDOM_SEED"))};
};

TEST_P(RandomInput, LeavesAProgramThatStillPlays)
{
    const int style = GetParam();
    constexpr Clock::Duration kPauses[] = {0ms, 10ms, 20ms, 60ms, 60ms, 130ms, 320ms, 560ms};

    relaunch(style);
    ASSERT_TRUE(reachLoaded());
    for (int input = 0; input < kInputs; ++input) {
        if (input % 150 == 149)
            disturbService();
        if (input % 1000 == 999 && style == GUI_STYLE_WEB)
            stage.resize(640 + below(1280), 400 + below(680));
        giveInput();
        clock.advance(anyOf(kPauses));
        if (runHasEnded()) {
            relaunch(style);
            std::ignore = reach([this] { return menu().playerFullyLoaded(); }, 6s);
        }
    }

    healService();
    // The stream servers' last words, and the splash's patience, run out first.
    pass(55s);
    ASSERT_TRUE(returnToThePicture(style));
    EXPECT_TRUE(startsAChannel());
    screenshot(u"random-input-%1"_s.arg(style));
}

INSTANTIATE_TEST_SUITE_P(Layout, RandomInput, testing::Values(GUI_STYLE_WEB, GUI_STYLE_STB));

} // namespace
} // namespace orvelin::test
