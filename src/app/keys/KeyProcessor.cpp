/*
 * Turns raw key events into commands of one or two keys. Commands are made on release: a key
 * either completes a pair with the one waiting in m_firstKey, or takes its place and waits on a
 * timer, or goes out at once. Presses serve to stop the event and to count the repetitions of a
 * held seek key, which go to separate callbacks. Every command leaves through makeCommand(), which
 * clears the state first.
 */
#include "app/keys/KeyProcessor.h"

#include "platform/ui/KeyEvent.h"

#include <algorithm>
#include <span>

namespace orvelin {
namespace {

using enum Key;

constexpr auto kCommitDelay = kKeyPairTime;
// A pair leader that waits this long is dropped without a command, unlike a Commit key, which is
// then sent alone.
constexpr auto kPairPatience = 2000ms;

enum class KeyClass {
    Ignored,
    /// Means nothing without a second key.
    PairLeader,
    /// A command by itself, unless a second key follows in time.
    Commit,
    Immediate,
};

constexpr Key kPairLetters[] = {A, G, Q, W};
constexpr Key kImmediateKeys[] = {Menu, Search, M};
constexpr Key kDoubledKeys[] = {Back, Left, Right, Rewind, FastForward, Up, Down, A, Q, W};
constexpr Key kSeekKeys[] = {Rewind, Left, FastForward, Right};
// clang-format off
constexpr Key kCommitKeys[] = {
    Enter, Escape, Space, PageUp, PageDown, Left, Right, Back, Rewind, FastForward,
    B, C, D, E, F, H, I, J, K, N, P, R, S, T, U, V, X, Z,
    Semicolon, Equal, Comma, Period, Slash, LeftBracket, Backslash, RightBracket, Quote,
    MediaStop, MediaPlayPause, MediaLive, MediaPrevious, MediaNext,
};
// clang-format on

bool isAmong(Key key, std::span<const Key> keys)
{
    return std::ranges::find(keys, key) != keys.end();
}

KeyClass classOf(Key key, bool guideVisible)
{
    // Tested first, so digits and pair letters wait for a partner whatever the lists below say.
    if (isDigit(key) || isAmong(key, kPairLetters))
        return KeyClass::PairLeader;
    // With the guide visible, Up and Down are ignored as first keys and their events are left to
    // others.
    if (isAmong(key, kCommitKeys) || ((key == Up || key == Down) && !guideVisible))
        return KeyClass::Commit;
    return isAmong(key, kImmediateKeys) ? KeyClass::Immediate : KeyClass::Ignored;
}

// After a digit or Enter, whatever comes next completes the pair, even a key that classOf()
// ignores. Otherwise the key must be doubled or be a digit after a pair letter: A A and A 3 are
// pairs, A B is not.
bool completes(Key first, Key second)
{
    return isDigit(first) || first == Enter || (second == first && isAmong(first, kDoubledKeys))
           || (isDigit(second) && isAmong(first, kPairLetters));
}

void take(KeyEvent &event)
{
    event.stopImmediatePropagation();
    if (event.key() == Menu || event.key() == Search)
        event.preventDefault();
}

} // namespace

KeyProcessor::KeyProcessor(std::function<void(const KeyCommand &)> onCommand)
    : m_onCommand(std::move(onCommand))
    , m_commitTimer(Timer::SingleShot, kCommitDelay, [this] { makeCommand(None); })
    , m_pairTimer(Timer::SingleShot, kPairPatience, [this] { reset(); })
{}

void KeyProcessor::setKeyRepIncFunc(std::function<void(double)> function)
{
    m_onRepetition = std::move(function);
}

void KeyProcessor::setKeyRepCompFunc(std::function<void()> function)
{
    m_onCompletion = std::move(function);
}

void KeyProcessor::checkKey(KeyEvent &event, bool guideVisible)
{
    if (event.isDown())
        onKeyDown(event, guideVisible);
    else
        onKeyUp(event, guideVisible);
}

void KeyProcessor::onKeyDown(KeyEvent &event, bool guideVisible)
{
    const Key key = event.key();
    // A press of Left or Right is not stopped, so later listeners still receive it.
    if (classOf(key, guideVisible) != KeyClass::Ignored && key != Left && key != Right)
        take(event);

    // The count rises with each press event that comes without a release between. Four events of a
    // held Right report nothing, 2, 1 and 1, which adds up to 4; Rewind and Left report the same
    // steps as negative numbers.
    if (isAmong(key, kSeekKeys) && ++m_repeatCount > 1 && m_onRepetition) {
        // The first repetition also counts the press itself.
        const int steps = m_repeatCount == 2 ? 2 : 1;
        m_onRepetition(key == Rewind || key == Left ? -steps : steps);
    }
}

void KeyProcessor::onKeyUp(KeyEvent &event, bool guideVisible)
{
    const Key key = event.key();
    // Letting go after a held seek reports its completion and makes no command, or the seek would
    // be followed by a jump.
    if (isSeekKeyHeld()) {
        m_repeatCount = 0;
        if (m_onCompletion)
            m_onCompletion();
        return;
    }
    if (completes(m_firstKey, key)) {
        take(event);
        return makeCommand(key);
    }

    // A key that forms no pair replaces the one still waiting, whose command is not sent.
    reset();
    const KeyClass keyClass = classOf(key, guideVisible);
    if (keyClass == KeyClass::Ignored)
        return;
    take(event);
    m_firstKey = key;
    if (keyClass == KeyClass::Immediate)
        makeCommand(None);
    else
        (keyClass == KeyClass::PairLeader ? m_pairTimer : m_commitTimer).start();
}

void KeyProcessor::makeCommand(Key key2)
{
    // Copied before reset() empties m_firstKey. The reset in turn precedes the callback, so that
    // keys handled during it start from a clear state.
    const KeyCommand command{m_firstKey, key2};
    reset();
    m_onCommand(command);
}

void KeyProcessor::reset()
{
    m_commitTimer.stop();
    m_pairTimer.stop();
    m_firstKey = None;
    m_repeatCount = 0;
}

} // namespace orvelin
