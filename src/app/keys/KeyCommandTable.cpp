/*
 * Translates one or two keys into a user command by searching a table from the top. A row fits
 * when its keys match and its condition holds for the present layout, settings and agent; the
 * first such row wins, so rows with narrow conditions must stand above the general ones for the
 * same keys. The row may also compute a number from the keys, which travels with the command.
 * Nothing is kept between calls.
 */
#include "app/keys/KeyCommandTable.h"

#include "app/layouts/GuidePanel.h"
#include "app/layouts/Layout.h"
#include "core/AgentTraits.h"
#include "core/PlayerSettingsVO.h"

#include <algorithm>
#include <vector>

namespace orvelin {
namespace {

using namespace GlobalConsts;
using enum Key;
using enum UserCommand;

/// What a row may ask.
struct Press
{
    const KeyState &state;
    KeyCommand keys;

    bool guideShown() const { return state.layout.isGuideShown(); }
    bool isWeb() const { return state.settings.GUIStyle == GUI_STYLE_WEB; }
};

using Condition = bool (*)(const Press &);
/// The command's value, from the keys.
using Value = int (*)(const KeyCommand &);

// As the second key of a row.
constexpr Key kAlone = None;
// Shares its value with the real Digit0, so a row cannot ask for zero alone as its second key: it
// would accept the other digits too.
constexpr Key kAnyDigit = Digit0;
// Not a real key. It also accepts None, so such a row fits a first key pressed alone: C by itself
// gives JumpBack1m, whereas Left by itself is caught by an earlier row.
constexpr auto kAnyKey = Key(-1);

/// A row that matches names its command even where the layout lacks what the command acts on: the
/// keys mean nothing in that layout, rather than what a row further down would make of them.
struct Binding
{
    std::vector<Key> firstKeys;
    Key secondKey;
    Condition when;
    UserCommand command;
    Value value = nullptr;

    bool matches(const KeyCommand &keys) const
    {
        // None as the second key fits only a row marked kAlone or kAnyKey.
        const bool second = secondKey == kAnyKey || secondKey == keys.key2
                            || (secondKey == kAnyDigit && isDigit(keys.key2));
        return second && std::ranges::count(firstKeys, keys.key1) > 0;
    }
};

// clang-format off
bool always(const Press &) { return true; }
// A free function over the member of the same name, because Condition cannot hold a pointer to a
// member function.
bool guideShown(const Press &p) { return p.guideShown(); }
bool guideHidden(const Press &p) { return !p.guideShown(); }
// A layout without a guide panel counts as idle, so these rows still match there.
bool guideIdle(const Press &p) { const GuidePanel *panel = p.state.layout.guidePanel(); return !panel || !panel->isEpgLoading(); }
// Does not ask about the guide, so where it holds, the arrows zap even while the guide is shown;
// the row for that case stands further down.
bool arrowsZap(const Press &p) { return !p.isWeb() && p.state.settings.oneClickChannelStart; }
// The condition turns round with the style: in the web interface the pages zap only over a shown
// guide that is not loading, elsewhere only while the guide is hidden.
bool pagesZap(const Press &p) { return p.isWeb() ? guideShown(p) && guideIdle(p) : guideHidden(p); }
bool mayPost(const Press &p) { return !p.state.agent.isReseller(); }

/// The value of the second key, as if it were a digit.
int secondDigit(const KeyCommand &keys) { return keyCode(keys.key2) - keyCode(Digit0); }
// Gives 1 to 99. Digit1 with Digit2 makes 1 * 10 + 2 = 12; Digit5 with Enter has no second digit
// and makes 5 * 1 + 0 = 5. The first key must be a digit, since its value is dereferenced
// unchecked; the row with kDigitsFromOne ensures that.
int typedNumber(const KeyCommand &keys)
{
    const std::optional<int> second = digitOf(keys.key2);
    return *digitOf(keys.key1) * (second ? 10 : 1) + second.value_or(0);
}
// Q with 3 gives 3, while Q with 0 gives -1, the same value as Q pressed twice.
int typedQuality(const KeyCommand &keys) { return secondDigit(keys) > 0 ? secondDigit(keys) : -1; }
// Makes a constant into a function, so that it fits the Value column.
template <int value> int fixed(const KeyCommand &) { return value; }

const std::vector<Key> kDigitsFromOne{Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9};

/// The first row that matches and whose condition holds gives the command.
const Binding kBindings[] = {
    {{Enter}, kAlone, guideHidden, TogglePause},
    {{Enter}, kAlone, guideShown, PlayRow},
    {{Enter}, Enter, guideShown, PlayRow},
    {{Enter}, Left, always, ChannelList},
    {{Enter}, Up, always, ZapBack},
    {{Enter}, Down, always, ZapForward},
    {{Enter}, Right, guideShown, NextTab},
    {{Space, MediaPlayPause}, kAlone, always, TogglePause},

    {{Left}, kAlone, guideShown, DayBack},
    {{Right}, kAlone, guideShown, DayForward},
    {{Left}, Left, guideShown, WeekBack},
    {{Right}, Right, guideShown, WeekForward},
    {{LeftBracket}, kAlone, guideIdle, WeekBack},
    {{RightBracket}, kAlone, guideIdle, WeekForward},

    {{Left, Rewind, Z, Comma, MediaPrevious}, kAlone, always, JumpBack10s},
    {{Right, FastForward, X, Period, MediaNext}, kAlone, always, JumpForward30s},
    {{Left, Rewind, C, Semicolon}, kAnyKey, always, JumpBack1m},
    {{Right, FastForward, V, Quote}, kAnyKey, always, JumpForward3m},
    {{H}, kAlone, always, Slower},
    {{J}, kAlone, always, Faster},

    {{Up}, kAlone, arrowsZap, ZapBack},
    {{Up}, kAlone, guideShown, RowBack},
    {{Up}, kAlone, always, PlayItemInfo},
    {{Down}, kAlone, arrowsZap, ZapForward},
    {{Down}, kAlone, always, RowForward},
    {{Up, Down}, kAnyKey, guideHidden, ChannelList},
    {{PageUp, E}, kAlone, pagesZap, ZapForward},
    {{PageDown, R}, kAlone, pagesZap, ZapBack},

    {{Digit0, G}, kAnyKey, guideIdle, ChannelGroup, secondDigit},
    {kDigitsFromOne, kAnyKey, guideIdle, TypedChannel, typedNumber},
    {{MediaLive}, kAlone, always, PlayLive},
    {{K, S}, kAlone, guideIdle, ChannelList},

    {{T}, kAlone, always, Today},
    {{D}, kAlone, guideIdle, ArchiveCalendar},
    {{Backslash}, kAlone, guideIdle, NavigatorTab},
    {{P}, kAlone, always, OpenSearchForPlaying},
    {{Equal}, kAlone, always, BufferServers},

    {{A}, A, always, Audio, fixed<AUDIOLANG_NDX_NEXT>},
    {{A}, kAnyDigit, always, Audio, secondDigit},
    {{Q}, Q, always, Quality, fixed<-1>},
    {{Q}, kAnyDigit, always, Quality, typedQuality},
    {{W}, W, always, Scale, fixed<SCALE_MODE_NDX_NEXT>},
    {{W}, kAnyDigit, always, Scale, secondDigit},

    {{B}, kAlone, always, Bookmark},
    {{F}, kAlone, mayPost, Post},
    {{Slash}, kAlone, always, Help},
    {{N}, kAlone, always, UserPanel, fixed<USER_PANEL_SETTINGS>},
    {{Escape, MediaStop}, kAlone, always, CloseGuide},
    {{Back, I}, kAlone, always, ToggleGuide},
    {{Back}, Back, always, ControlMenu},
    {{Menu, Search, M}, kAlone, always, ControlMenu},
};
// clang-format on

} // namespace

std::optional<CommandCall> commandOf(const KeyState &state, const KeyCommand &keys)
{
    const Press press{state, keys};
    // The keys are compared first, so a condition is asked only for rows they fit. Left pressed
    // twice takes WeekBack with the guide shown; with it hidden that row fails and the search goes
    // on to JumpBack1m.
    const auto binding = std::ranges::find_if(
        kBindings, [&](const Binding &row) { return row.matches(keys) && row.when(press); });
    if (binding == std::end(kBindings))
        return std::nullopt;
    // A row without a value function sends 0.
    return CommandCall{binding->command, binding->value ? binding->value(keys) : 0};
}

} // namespace orvelin
