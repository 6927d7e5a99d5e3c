/*
 * Turns each user command into a call on the part of the program that carries it out. A constant
 * table holds one row per command, found by using the command's value as index, and checked for
 * order and size when compiled. The signature of a row's function says which role of the layout it
 * needs, and from that follow both whether the command is offered and whether running it does
 * anything. run() and isOffered() thus share one source and cannot disagree about the role.
 */
#include "app/commands/UserCommands.h"

#include "app/AppTrace.h"
#include "app/controller/ChannelCoordinator.h"
#include "app/controller/OnVideoIndicators.h"
#include "app/controller/Screens.h"
#include "app/controller/UserPanelOwner.h"
#include "app/layouts/ChannelBar.h"
#include "app/layouts/FullScreenGuide.h"
#include "app/layouts/GuidePanel.h"
#include "app/layouts/Layout.h"
#include "app/menu/MenuContext.h"
#include "guide/Guide.h"
#include "player/PlaybackCommands.h"
#include "player/PlayerRequests.h"

#include <variant>

namespace orvelin {
namespace {

using namespace GlobalConsts;
using enum UserCommand;
using Parts = UserCommands::Parts;

/// What a command does. One that acts on a role of the layout is handed it, and does nothing where
/// the layout lacks the role.
class Action
{
public:
    // The unary plus turns a lambda without captures into a plain function pointer, whose exact
    // type then selects the alternative of the variant. A lambda that captures something has no
    // such conversion and will not compile as a row.
    template <typename Act>
    constexpr Action(Act act) // Implicit, so that a row names its function alone.
        : m_act(+act)
    {}

    void operator()(const Parts &parts, int value) const
    {
        std::visit([&](auto act) { run(act, parts, value); }, m_act);
    }

    // Looks the role up afresh at each call, so the answer follows the layout as it is now.
    // Nothing is run.
    bool isOffered(Layout &layout) const
    {
        return std::visit([&](auto act) { return roleOf(act, layout) != nullptr; }, m_act);
    }

private:
    using OnAny = void (*)(const Parts &, int);
    using OnBar = void (*)(const Parts &, int, ChannelBar &);
    using OnPanel = void (*)(const Parts &, int, GuidePanel &);
    using OnCover = void (*)(const Parts &, int, FullScreenGuide &);

    // The overloads map a function's type to the role it needs. A function without a role gets the
    // layout itself, which is never null, so such a command counts as offered in every layout.
    static Layout *roleOf(OnAny, Layout &layout) { return &layout; }
    static ChannelBar *roleOf(OnBar, Layout &layout) { return layout.channelBar(); }
    static GuidePanel *roleOf(OnPanel, Layout &layout) { return layout.guidePanel(); }
    static FullScreenGuide *roleOf(OnCover, Layout &layout) { return layout.fullScreenGuide(); }

    template <typename Act>
    static void run(Act act, const Parts &parts, int value)
    {
        if (auto *role = roleOf(act, parts.layout)) {
            // The choice has to be made at compile time: a function of type OnAny takes two
            // arguments, and the call with three would not compile for it.
            if constexpr (std::is_same_v<Act, OnAny>)
                act(parts, value);
            else
                act(parts, value, *role);
        }
    }

    std::variant<OnAny, OnBar, OnPanel, OnCover> m_act;
};

// One row of the table. The command repeats the row's index, so that inOrder() can compare the
// two.
struct Handler
{
    UserCommand command;
    const char *name;
    Action action;
};

// clang-format off
constexpr bool kBack = true;
constexpr bool kForward = false;

/// Brings the panels up; the guide panel if they were there already, for the arrow to move in.
GuidePanel *arrowPanel(const Parts &p) { return p.layout.onArrowKey() ? p.layout.guidePanel() : nullptr; }

/// The control menu's items jump too, and its window would cover the indicator.
template <int kind> void jump(const Parts &p, int) { p.playerCommands.jumpPlaybackByKey(kind, 0, !p.menu.isVisible()); }
// Only steps to the next channel. The ZapLive commands go through ChannelCoordinator instead,
// which adds the timer that plays the channel reached.
template <bool back> void zap(const Parts &p, int) { p.layout.clickNextChannel(back); }
// Rows and days are stepped through arrowPanel(), so the first press may only bring the panels up
// and the next one moves. As these take no role, they are offered in layouts without a guide panel
// too, where they still reach onArrowKey().
template <bool back> void stepRow(const Parts &p, int) { if (GuidePanel *panel = arrowPanel(p)) panel->selectNextItem(back); }
template <bool back> void stepDay(const Parts &p, int) { if (GuidePanel *panel = arrowPanel(p)) panel->selectNextDate(back); }
// Takes the panel as its role, unlike the steps by row and day: it does not bring the panels up,
// and is offered only where the layout has a guide panel.
template <bool back> void stepWeek(const Parts &, int, GuidePanel &panel) { panel.jumpOneWeek(back); }

/// Does nothing if the guide is on screen.
void showGuide(const Parts &p)
{
    // The same request serves ToggleGuide, so it is made only while the guide is not shown.
    if (!p.layout.isGuideShown())
        p.playerRequests.onInfoControl();
}

// One function is made for each area of the guide, with the member function as template argument,
// so that the result is still a plain function pointer fit for the table. The guide is asked for
// after showGuide() and may be null, in which case nothing is opened.
template <void (Guide::*area)()> void openAt(const Parts &p, int)
{
    showGuide(p);
    if (Guide *guide = p.layout.guide())
        (guide->*area)();
}

// Since the panel is its role, a layout without one does not get as far as showGuide(), and the
// guide is not brought up for nothing.
void openCalendar(const Parts &p, int, GuidePanel &panel)
{
    showGuide(p);
    panel.showArchiveCalendar();
}

void bufferServers(const Parts &p, int)
{
    // Does not bring the guide up as openAt() does; without a guide on screen the command has no
    // effect.
    if (p.layout.isGuideShown())
        p.layout.guide()->laBufferSeqs_clickHandler();
}

/// In the order of the commands.
constexpr Handler kHandlers[] = {
    {TogglePause, "togglePause", [](const Parts &p, int) { p.playerCommands.togglePlayerPause(); }},
    {Slower, "slower", [](const Parts &p, int) { p.playerCommands.playSlower(); }},
    {Faster, "faster", [](const Parts &p, int) { p.playerCommands.playFaster(); }},
    {JumpBack10s, "jumpBack10s", jump<JUMP_BACK_10S>},
    {JumpForward30s, "jumpForward30s", jump<JUMP_FORW_30S>},
    {JumpBack1m, "jumpBack1m", jump<JUMP_BACK_1M>},
    {JumpForward3m, "jumpForward3m", jump<JUMP_FORW_3M>},
    {JumpCustom, "jumpCustom", [](const Parts &p, int minutes) { p.playerCommands.jumpPlaybackByKey(JUMP_CUSTOM, minutes, false); }},
    {Audio, "audio", [](const Parts &p, int language) { p.playerCommands.setAudioLang(language, true); }},
    {ChannelAudio, "channelAudio", [](const Parts &p, int index) { p.layout.setSelectedAudLangNdx(index); }},
    {Quality, "quality", [](const Parts &p, int mode) { p.playerCommands.setSdMode(mode, true); }},
    {Scale, "scale", [](const Parts &p, int mode) { p.playerCommands.setScaleMode(mode); }},

    {ZapBack, "zapBack", zap<kBack>},
    {ZapForward, "zapForward", zap<kForward>},
    {ZapLiveBack, "zapLiveBack", [](const Parts &p, int) { p.channelList.showNextChannelLive(kBack); }},
    {ZapLiveForward, "zapLiveForward", [](const Parts &p, int) { p.channelList.showNextChannelLive(kForward); }},
    {PlayLive, "playLive", [](const Parts &p, int) { p.layout.clickCurrentChannel_(); }},
    {TypedChannel, "typedChannel", [](const Parts &p, int number) { p.layout.playTypedChannel(number); }},
    {ChannelGroup, "channelGroup", [](const Parts &, int group, ChannelBar &bar) { bar.setChannelGroup_(group, true); }},
    {ChannelList, "channelList", [](const Parts &p, int) { p.channelList.toggleChannelListScreen(); }},

    {ToggleGuide, "toggleGuide", [](const Parts &p, int) { p.playerRequests.onInfoControl(); }},
    {CloseGuide, "closeGuide", [](const Parts &p, int) { p.playerRequests.infoControlClose(); }},
    {PlayRow, "playRow", [](const Parts &, int, GuidePanel &panel) { panel.playSelectedItem(); }},
    {RowBack, "rowBack", stepRow<kBack>},
    {RowForward, "rowForward", stepRow<kForward>},
    {DayBack, "dayBack", stepDay<kBack>},
    {DayForward, "dayForward", stepDay<kForward>},
    {WeekBack, "weekBack", stepWeek<kBack>},
    {WeekForward, "weekForward", stepWeek<kForward>},
    {Today, "today", [](const Parts &, int, GuidePanel &panel) { panel.selectCurrentDate(); }},
    {NextTab, "nextTab", [](const Parts &, int, GuidePanel &panel) { panel.showNextTab(); }},
    {NavigatorTab, "navigatorTab", [](const Parts &, int, GuidePanel &panel) { panel.selectNextNavigatorTab(); }},
    {ArchiveCalendar, "archiveCalendar", [](const Parts &, int, GuidePanel &panel) { panel.showArchiveCalendar(); }},
    {OpenCalendar, "openCalendar", openCalendar},
    {OpenNowOn, "openNowOn", openAt<&Guide::showNowOn>},
    {OpenLastViewed, "openLastViewed", openAt<&Guide::showLastViewedItems>},
    {OpenSearch, "openSearch", openAt<&Guide::commonSearchTab>},
    {OpenSearchForPlaying, "openSearchForPlaying", openAt<&Guide::searchForCurrItem>},
    {OpenBookmarks, "openBookmarks", openAt<&Guide::bookmarksTab>},
    {PlayItemInfo, "playItemInfo", [](const Parts &p, int) { p.indicators.showPlayItemInfo(); }},
    {BufferServers, "bufferServers", bufferServers},
    {ToggleBufferInfo, "toggleBufferInfo", [](const Parts &, int, FullScreenGuide &cover) { cover.toggleBufferInfo(); }},

    {ControlMenu, "controlMenu", [](const Parts &p, int) { p.menu.showMain(); }},
    {Help, "help", [](const Parts &p, int) { p.screens.toggleHelpScreen(); }},
    {UserPanel, "userPanel", [](const Parts &p, int tab) { p.userPanel.showUserPanelTab(tab); }},
    {Bookmark, "bookmark", [](const Parts &p, int) { p.playerRequests.onBookmarkRequest(); }},
    {Post, "post", [](const Parts &p, int) { p.playerRequests.onPostToFbRequest(); }},
};
// clang-format on

constexpr bool inOrder()
{
    // Row 2, for example, must be Faster, the third enumerator. Two rows exchanged, or one left
    // out in the middle, make the comparison fail at the first row that is out of place.
    for (size_t i = 0; i < std::size(kHandlers); ++i) {
        if (kHandlers[i].command != UserCommand(i))
            return false;
    }
    return true;
}
// The size test catches rows missing at the end, which inOrder() cannot see. It relies on Post
// being the last enumerator: a command added after it must be named here instead, or the lookup in
// handlerOf() could run past the table.
static_assert(inOrder() && std::size(kHandlers) == size_t(Post) + 1, "one row for each command");

const Handler &handlerOf(UserCommand command)
{
    return kHandlers[size_t(command)];
}

} // namespace

// The parts are kept as references, so all of them must outlive this object.
UserCommands::UserCommands(const Parts &parts)
    : m_parts(parts)
{}

void UserCommands::run(const CommandCall &call)
{
    const Handler &handler = handlerOf(call.command);
    // Traced before the role is looked up, so a command also appears in the trace when the layout
    // lacks its role and nothing follows.
    qCDebug(lcApp) << "Command:" << handler.name << call.value;
    handler.action(m_parts, call.value);
}

bool UserCommands::isOffered(Layout &layout, UserCommand command)
{
    return handlerOf(command).action.isOffered(layout);
}

const char *UserCommands::nameOf(UserCommand command)
{
    return handlerOf(command).name;
}

} // namespace orvelin
