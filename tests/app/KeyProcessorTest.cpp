/*
 * Feeds presses and releases to a KeyProcessor and collects the commands it makes. Time stands
 * still except where a test advances the manual clock, so the half second for which a key may wait
 * for a second one can be tested to the millisecond.
 */
#include "app/keys/KeyProcessor.h"
#include "platform/ui/KeyEvent.h"
#include "support/base/ManualClock.h"

#include <gmock/gmock.h>

namespace orvelin::test {
namespace {

using enum Key;
using testing::ElementsAre;
using Commands = std::vector<KeyCommand>;

struct KeyProcessors : testing::Test
{
    /// Whether the event was taken.
    bool send(KeyEvent::Type type, Key key, bool guideVisible = false)
    {
        KeyEvent event(type, key);
        processor.checkKey(event, guideVisible);
        return event.isPropagationStopped();
    }

    ManualClock clock;
    // Declared ahead of the processor, whose callback fills it, and so destroyed after it.
    Commands commands;
    KeyProcessor processor{[this](const KeyCommand &command) { commands.push_back(command); }};
};

TEST_F(KeyProcessors, MakeCommandsOfOneOrTwoKeys)
{
    const struct
    {
        std::vector<Key> keys;
        // What has come out by the release of the last key, before any further wait.
        Commands atOnce;
        // What the next half second adds, when a key still waiting for a partner is given up as a
        // single one.
        Commands later;
    } cases[] = {
        {{Enter}, {}, {{Enter}}},
        {{Enter, Left}, {{Enter, Left}}, {}},
        {{Space, Space}, {}, {{Space}}},
        {{Left, Left, Left}, {{Left, Left}}, {{Left}}},
        {{Back, Back, Back}, {{Back, Back}}, {{Back}}},
        {{Left, Right}, {}, {{Right}}},
        {{Digit4}, {}, {}},
        {{Digit4, Digit2}, {{Digit4, Digit2}}, {}},
        {{Digit4, Enter}, {{Digit4, Enter}}, {}},
        {{A, A, Q, Digit3}, {{A, A}, {Q, Digit3}}, {}},
        {{G, G}, {}, {}},
        {{A, B}, {}, {{B}}},
        {{M, Search}, {{M}, {Search}}, {}},
        {{Space, L}, {}, {}},
    };
    for (const auto &[keys, atOnce, later] : cases) {
        SCOPED_TRACE(testing::PrintToString(keys));
        for (const Key key : keys) {
            // One millisecond short of the limit, so neighbouring keys can still pair. Left, Left,
            // Left gives the pair at once and leaves the third Left waiting; in Left, Right, which
            // is no pair, Right replaces Left.
            clock.advance(499ms);
            send(KeyEvent::Down, key);
            send(KeyEvent::Up, key);
        }
        // Takes the commands and leaves the list empty, so the next comparison sees just what the
        // wait brings.
        EXPECT_EQ(std::exchange(commands, {}), atOnce);
        clock.advance(500ms);
        EXPECT_EQ(std::exchange(commands, {}), later);
        // A command arriving later than it should would turn up in the next case's atOnce, or
        // after the last case in the check below.
        clock.advance(1500ms);
    }
    EXPECT_TRUE(commands.empty());
}

TEST_F(KeyProcessors, TurnAHeldSeekKeyIntoSteps)
{
    std::vector<double> steps;
    int completions = 0;
    processor.setKeyRepIncFunc([&](double step) { steps.push_back(step); });
    processor.setKeyRepCompFunc([&] { ++completions; });

    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(send(KeyEvent::Down, Left));
    EXPECT_FALSE(send(KeyEvent::Up, Left));
    clock.advance(3s);

    // Five presses without a release count as holding the key. They give four steps that add up to
    // -5, one for each press.
    EXPECT_THAT(steps, ElementsAre(-2, -1, -1, -1));
    EXPECT_EQ(completions, 1);
    // The release ends the hold with a single completion, and no Left command follows even after
    // three seconds.
    EXPECT_TRUE(commands.empty());
}

TEST_F(KeyProcessors, LeaveUpAndDownToAVisibleGuideUnlessTheyEndAPair)
{
    EXPECT_FALSE(send(KeyEvent::Down, Up, true));
    EXPECT_FALSE(send(KeyEvent::Up, Up, true));
    // With the guide visible a lone Up is left to it, but after Enter the same key completes a
    // pair and is taken.
    send(KeyEvent::Up, Enter, true);
    EXPECT_TRUE(send(KeyEvent::Up, Up, true));
    clock.advance(1s);
    EXPECT_EQ(commands, (Commands{{Enter, Up}}));
}

} // namespace
} // namespace orvelin::test
