#include "app/keys/KeyCommandTable.h"

#include "app/MirnakMenu.h"
#include "app/controller/ChannelCoordinator.h"
#include "app/controller/OnVideoIndicators.h"
#include "app/controller/Screens.h"
#include "app/layouts/ChannelBar.h"
#include "app/layouts/GuidePanel.h"
#include "app/layouts/Layout.h"
#include "core/AgentTraits.h"
#include "guide/Guide.h"
#include "player/LumaroMediaPlayback.h"
#include "player/PlaybackCommands.h"
#include "player/PlayerRequests.h"

#include <algorithm>
#include <variant>

namespace orvelin {
namespace {

using namespace GlobalConsts;
using enum Key;

/// What a row of the table may ask and act on.
struct Press
{
    MirnakMenu &menu;
    PlaybackCommands &playback;
    PlayerRequests &requests;
    Layout &layout;
    KeyCommand command;

    /// The value of the second key, as if it were a digit.
    int digit() const { return keyCode(command.key2) - keyCode(Digit0); }
};

using Condition = bool (*)(Press &);

/// What a row does. A row that acts on a role of the layout is handed it. Where the layout lacks
/// the role, the row still takes the command and nothing happens: the command means nothing in that
/// layout, rather than what a row further down would make of it.
class Action
{
public:
    template <typename Act>
    Action(Act act) // Implicit, so that a row names its function alone.
        : m_act(+act)
    {}

    void operator()(Press &press) const
    {
        std::visit([&press](auto act) { run(act, press); }, m_act);
    }

private:
    using OnAny = void (*)(Press &);
    using OnBar = void (*)(Press &, ChannelBar &);
    using OnPanel = void (*)(Press &, GuidePanel &);

    static void run(OnAny act, Press &press) { act(press); }
    static void run(OnBar act, Press &press)
    {
        if (ChannelBar *bar = press.layout.channelBar())
            act(press, *bar);
    }
    static void run(OnPanel act, Press &press)
    {
        if (GuidePanel *panel = press.layout.guidePanel())
            act(press, *panel);
    }

    std::variant<OnAny, OnBar, OnPanel> m_act;
};

// As the second key of a row.
constexpr Key kAlone = None;
constexpr Key kAnyDigit = Digit0;
constexpr auto kAnyKey = Key(-1);

struct Binding
{
    /// Says in a trace or a test which row a command reached.
    const char *name;
    std::vector<Key> firstKeys;
    Key secondKey;
    Condition when;
    Action action;

    bool matches(const KeyCommand &command) const
    {
        const bool second = secondKey == kAnyKey || secondKey == command.key2
                            || (secondKey == kAnyDigit && isDigit(command.key2));
        return second && std::ranges::count(firstKeys, command.key1) > 0;
    }
};

// clang-format off
bool always(Press &) { return true; }
bool guideShown(Press &p) { return p.menu.isEpgPanelVisible(); }
bool guideHidden(Press &p) { return !guideShown(p); }
bool guideIdle(Press &p) { const GuidePanel *panel = p.layout.guidePanel(); return !panel || !panel->isEpgLoading(); }
bool isWeb(Press &p) { return p.menu.getGUIStyle() == GUI_STYLE_WEB; }
bool arrowsZap(Press &p) { return !isWeb(p) && p.menu.playerSettings().oneClickChannelStart; }
bool pagesZap(Press &p) { return isWeb(p) ? guideShown(p) && guideIdle(p) : guideHidden(p); }
bool mayPost(Press &p) { return !p.menu.core().agent.isReseller(); }

constexpr bool kBack = true;
constexpr bool kForward = false;

/// Brings the panels up; the guide panel if they were there already, for the arrow to move in.
GuidePanel *arrowPanel(Press &p) { return p.layout.onArrowKey() ? p.layout.guidePanel() : nullptr; }

template <int kind> void jump(Press &p) { p.playback.jumpPlaybackByKey(kind, 0, true); }
template <bool back> void zap(Press &p) { p.layout.clickNextChannel(back); }
template <bool back> void stepWeek(Press &, GuidePanel &panel) { panel.jumpOneWeek(back); }
template <bool back> void stepDay(Press &p) { if (GuidePanel *panel = arrowPanel(p)) panel->selectNextDate(back); }
template <bool back> void stepRow(Press &p) { if (GuidePanel *panel = arrowPanel(p)) panel->selectNextItem(back); }
void togglePause(Press &p) { p.playback.togglePlayerPause(); }
void playRow(Press &, GuidePanel &panel) { panel.playSelectedItem(); }
void channelList(Press &p) { p.menu.showChannelList(); }
void controlMenu(Press &p) { p.menu.showControlMenu(); }
void typedChannel(Press &p) { p.layout.playTypedChannel(*digitOf(p.command.key1), p.command.key2); }
void typedQuality(Press &p) { p.playback.setSdMode(p.digit() > 0 ? p.digit() : -1, true); }

const std::vector<Key> kDigitsFromOne{Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9};

/// The first row that matches and whose condition holds is carried out.
const Binding kBindings[] = {
    {"togglePause", {Enter}, kAlone, guideHidden, togglePause},
    {"playRow", {Enter}, kAlone, guideShown, playRow},
    {"playRow", {Enter}, Enter, guideShown, playRow},
    {"channelList", {Enter}, Left, always, channelList},
    {"zapBack", {Enter}, Up, always, zap<kBack>},
    {"zapForward", {Enter}, Down, always, zap<kForward>},
    {"nextTab", {Enter}, Right, guideShown, [](Press &, GuidePanel &panel) { panel.showNextTab(); }},
    {"togglePause", {Space, MediaPlayPause}, kAlone, always, togglePause},

    {"dayBack", {Left}, kAlone, guideShown, stepDay<kBack>},
    {"dayForward", {Right}, kAlone, guideShown, stepDay<kForward>},
    {"weekBack", {Left}, Left, guideShown, stepWeek<kBack>},
    {"weekForward", {Right}, Right, guideShown, stepWeek<kForward>},
    {"weekBack", {LeftBracket}, kAlone, guideIdle, stepWeek<kBack>},
    {"weekForward", {RightBracket}, kAlone, guideIdle, stepWeek<kForward>},

    {"jumpBack10s", {Left, Rewind, Z, Comma, MediaPrevious}, kAlone, always, jump<JUMP_BACK_10S>},
    {"jumpForward30s", {Right, FastForward, X, Period, MediaNext}, kAlone, always, jump<JUMP_FORW_30S>},
    {"jumpBack1m", {Left, Rewind, C, Semicolon}, kAnyKey, always, jump<JUMP_BACK_1M>},
    {"jumpForward3m", {Right, FastForward, V, Quote}, kAnyKey, always, jump<JUMP_FORW_3M>},
    {"slower", {H}, kAlone, always, [](Press &p) { p.playback.playSlower(); }},
    {"faster", {J}, kAlone, always, [](Press &p) { p.playback.playFaster(); }},

    {"zapBack", {Up}, kAlone, arrowsZap, zap<kBack>},
    {"rowBack", {Up}, kAlone, guideShown, stepRow<kBack>},
    {"playItemInfo", {Up}, kAlone, always, [](Press &p) { p.menu.indicators().showPlayItemInfo(); }},
    {"zapForward", {Down}, kAlone, arrowsZap, zap<kForward>},
    {"rowForward", {Down}, kAlone, always, stepRow<kForward>},
    {"channelList", {Up, Down}, kAnyKey, guideHidden, channelList},
    {"zapForward", {PageUp, E}, kAlone, pagesZap, zap<kForward>},
    {"zapBack", {PageDown, R}, kAlone, pagesZap, zap<kBack>},

    {"channelGroup", {Digit0, G}, kAnyKey, guideIdle, [](Press &p, ChannelBar &bar) { bar.setChannelGroup_(p.digit(), true); }},
    {"typedChannel", kDigitsFromOne, kAnyKey, guideIdle, typedChannel},
    {"currentChannel", {MediaLive}, kAlone, always, [](Press &p) { p.layout.clickCurrentChannel_(); }},
    {"channelListScreen", {K, S}, kAlone, guideIdle, [](Press &p) { p.requests.onChannelListScreenRequest(); }},

    {"today", {T}, kAlone, always, [](Press &, GuidePanel &panel) { panel.selectCurrentDate(); }},
    {"archiveCalendar", {D}, kAlone, guideIdle, [](Press &, GuidePanel &panel) { panel.showArchiveCalendar(); }},
    {"navigatorTab", {Backslash}, kAlone, guideIdle, [](Press &, GuidePanel &panel) { panel.selectNextNavigatorTab(); }},
    {"searchPlaying", {P}, kAlone, always, [](Press &p) { p.menu.screens().openGuideAt(&Guide::searchForCurrItem); }},
    {"bufferServers", {Equal}, kAlone, always, [](Press &p) { p.menu.screens().epgBufferSeqsClick(); }},

    {"nextAudio", {A}, A, always, [](Press &p) { p.playback.setAudioLang(AUDIOLANG_NDX_NEXT, true); }},
    {"audio", {A}, kAnyDigit, always, [](Press &p) { p.playback.setAudioLang(p.digit(), true); }},
    {"otherQuality", {Q}, Q, always, [](Press &p) { p.playback.setSdMode(-1, true); }},
    {"quality", {Q}, kAnyDigit, always, typedQuality},
    {"nextScale", {W}, W, always, [](Press &p) { p.playback.setScaleMode(SCALE_MODE_NDX_NEXT); }},
    {"scale", {W}, kAnyDigit, always, [](Press &p) { p.playback.setScaleMode(p.digit()); }},

    {"bookmark", {B}, kAlone, always, [](Press &p) { p.requests.onBookmarkRequest(); }},
    {"post", {F}, kAlone, mayPost, [](Press &p) { p.requests.onPostToFbRequest(); }},
    {"help", {Slash}, kAlone, always, [](Press &p) { p.requests.onHelpScreenRequest(); }},
    {"settings", {N}, kAlone, always, [](Press &p) { p.menu.showUserPanelTab(USER_PANEL_SETTINGS); }},
    {"closeInfo", {Escape, MediaStop}, kAlone, always, [](Press &p) { p.requests.infoControlClose(); }},
    {"infoControl", {Back, I}, kAlone, always, [](Press &p) { p.requests.onInfoControl(); }},
    {"controlMenu", {Back}, Back, always, controlMenu},
    {"controlMenu", {Menu, Search, M}, kAlone, always, controlMenu},
};
// clang-format on

const Binding *rowFor(Press &press)
{
    const auto binding = std::ranges::find_if(kBindings, [&](const Binding &row) {
        return row.matches(press.command) && row.when(press);
    });
    return binding != std::end(kBindings) ? &*binding : nullptr;
}

} // namespace

void runKeyCommand(MirnakMenu &menu, const KeyCommand &command)
{
    Press press{menu, menu.player(), menu.player(), menu.layout(), command};
    if (const Binding *binding = rowFor(press))
        binding->action(press);
}

const char *keyCommandRow(MirnakMenu &menu, const KeyCommand &command)
{
    Press press{menu, menu.player(), menu.player(), menu.layout(), command};
    const Binding *binding = rowFor(press);
    return binding ? binding->name : nullptr;
}

} // namespace orvelin
