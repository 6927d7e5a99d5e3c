// What the control menu offers. Each page is made when it opens, from the state of that moment.

#include "app/menu/MenuContext.h"

#include "account/UserInfoVO.h"
#include "app/commands/UserCommands.h"
#include "app/layouts/Layout.h"
#include "core/AgentTraits.h"
#include "core/CoreContext.h"
#include "guide/Guide.h"
#include "platform/host/Host.h"
#include "player/PlaybackCommands.h"
#include "player/PlaybackState.h"
#include "player/PlaybackStatus.h"
#include "player/PlayerRequests.h"

namespace orvelin {

using namespace GlobalConsts;

// The layout is asked on each call and the pointer is not kept, so a page sees the guide of the
// moment it is made. Callers test the result for null before they use it.
Guide *MenuContext::guide() const
{
    return m_parts.layout.guide();
}

// Nothing is given when a page is built: the returned function holds the command and its value by
// copy and emits commandChosen when it is called. It also holds `this`, so it must not be called
// once the context is gone.
std::function<void()> MenuContext::give(UserCommand command, int value)
{
    return [this, command, value] { emit commandChosen({command, value}); };
}

// The layout decides, so a page can leave out an entry whose command would have nothing to act on,
// as the calendar and the buffer information do.
bool MenuContext::offers(UserCommand command) const
{
    return UserCommands::isOffered(m_parts.layout, command);
}

// A paused stream counts as playback too. The jump entries of playControlMenu ask for playing()
// alone, which is the narrower condition.
bool MenuContext::hasPlayback() const
{
    const PlaybackStatus &status = m_parts.playerState.playbackStatus();
    return status.playing() || status.paused();
}

MenuContext::Page MenuContext::mainMenu()
{
    // Read once, so the entries below agree with each other: "playControl" is present exactly when
    // "playLive" is not, and one of the two therefore leads the menu.
    const bool playback = hasPlayback();
    const int languages = m_parts.layout.getAudioLangCount();
    // The title is translated here because the number of languages is put into it, while the other
    // labels are ids marked for translation. With three languages the label ends in "(3)...", with
    // one in "(1)", and that entry is then disabled. The three arguments go in together, so a
    // percent sign within the title is not taken for a place to fill.
    const QString languageLabel = u"%1  (%2)%3"_s.arg(
        qtTrId("cmenu.language.title"), QString::number(languages), languages > 1 ? "..." : "");

    // An entry without field names is filled in the order label, action, present, enabled. A
    // condition in third place, such as `playback` for "playControl", thus removes the entry,
    // whereas `.enabled` leaves it in the menu and only disables it. Keep this in mind when an
    // entry gets a condition.
    return {
        .slot = MIX_MAIN_,
        .title = QT_TRID_NOOP("dmenu.title.main"),
        .entries =
            {
                {QT_TRID_NOOP("cmenu.playControl"), opener(&MenuContext::playControlMenu),
                 playback},
                {QT_TRID_NOOP("cmenu.playControl.playLive"), give(UserCommand::PlayLive),
                 !playback},
                {QT_TRID_NOOP("cmenu.showNowOn"), give(UserCommand::OpenNowOn)},
                {.label = QT_TRID_NOOP("cmenu.showEPG"),
                 .action = give(UserCommand::ToggleGuide),
                 .enabled = playback},
                {QT_TRID_NOOP("dmenu.showChannelList"), give(UserCommand::ChannelList)},
                {QT_TRID_NOOP("cmenu.lastViewedItems"), give(UserCommand::OpenLastViewed)},
                {QT_TRID_NOOP("cmenu.aspectRatio"), opener(&MenuContext::aspectRatioMenu)},
                {.label = languageLabel,
                 .action = opener(&MenuContext::chanLangMenu),
                 .present = m_parts.core.agent.offersAudioLanguages,
                 .enabled = languages > 1},
                {QT_TRID_NOOP("cmenu.epgControl"), opener(&MenuContext::epgControlMenu)},
                {.label = QT_TRID_NOOP("cmenu.createBookmark"),
                 .action = give(UserCommand::Bookmark),
                 .enabled = playback},
                {QT_TRID_NOOP("cmenu.otherMenus"), opener(&MenuContext::otherMenus)},
                {.label = QT_TRID_NOOP("cmenu.testMenu"),
                 .action = [this] { emit updaterWanted(); },
                 .present = m_parts.user.isAdmin(),
                 .hotkey = Key::T},
            },
        .pinsControlBar = true,
    };
}

// Play live is offered whatever the state, pause needs playback, and the jumps need a stream that
// is playing.
MenuContext::Page MenuContext::playControlMenu()
{
    const auto jump = [this](const char *label, UserCommand command) {
        // `closes` is false so that a jump can be chosen several times in a row without opening
        // the menu again.
        return Entry{.label = label,
                     .action = give(command),
                     .enabled = m_parts.playerState.playbackStatus().playing(),
                     .closes = false};
    };
    return {
        .slot = MIX_PLAY_CONTROL_,
        .title = QT_TRID_NOOP("cmenu.playControl.menuTitle"),
        .entries =
            {
                {QT_TRID_NOOP("cmenu.playControl.playLive"), give(UserCommand::PlayLive)},
                {.label = QT_TRID_NOOP("cmenu.playControl.playPause"),
                 .action = give(UserCommand::TogglePause),
                 .enabled = hasPlayback()},
                jump(QT_TRID_NOOP("cmenu.playControl.jumpBack10S"), UserCommand::JumpBack10s),
                jump(QT_TRID_NOOP("cmenu.playControl.jumpForth30S"), UserCommand::JumpForward30s),
                jump(QT_TRID_NOOP("cmenu.playControl.jumpBack1M"), UserCommand::JumpBack1m),
                jump(QT_TRID_NOOP("cmenu.playControl.jumpForth3M"), UserCommand::JumpForward3m),
                qualityEntry(),
            },
        .pinsControlBar = true,
    };
}

// There are three outcomes. Without a guide, or with at most one mode, the entry is present but
// disabled under a neutral label. With several modes the label names the switch away from the
// playing item's mode. If that mode is neither the first nor the second, the entry is left out.
MenuContext::Entry MenuContext::qualityEntry()
{
    // The value is -1 whichever way the switch goes, so the direction shows in the label alone and
    // is not part of the command.
    const std::function<void()> flipSdModeChannel = give(UserCommand::Quality, -1);
    const Guide *current = guide();
    // The null test has to come first: it keeps getSdModeCount(), and playingItem() further down,
    // from being called without a guide.
    if (!current || current->getSdModeCount() <= 1) {
        return {.label = QT_TRID_NOOP("cmenu.playControl.sdquality"),
                .action = flipSdModeChannel,
                .enabled = false};
    }
    const int mode = current->playingItem().sdMode;
    // Every mode but the first gets the second label. That does no harm for an unknown mode, since
    // `present` then drops the entry.
    return {.label = mode == SD_MODE_1_NDX ? QT_TRID_NOOP("cmenu.playControl.sdqualityQ1toQ2")
                                           : QT_TRID_NOOP("cmenu.playControl.sdqualityQ2toQ1"),
            .action = flipSdModeChannel,
            .present = mode == SD_MODE_1_NDX || mode == SD_MODE_2_NDX};
}

MenuContext::Page MenuContext::epgControlMenu()
{
    // Searching for the playing item needs a guide and a title that is not empty, otherwise the
    // entry is disabled. The calendar's condition stands in third place, so the entry is missing
    // altogether where the layout does not offer it.
    return {
        .slot = MIX_EPG_CONTROL_,
        .title = QT_TRID_NOOP("cmenu.epgControl.menuTitle"),
        .entries =
            {
                {.label = QT_TRID_NOOP("cmenu.epgControl.itemSearch"),
                 .action = give(UserCommand::OpenSearchForPlaying),
                 .enabled = guide() && !guide()->playingItem().title.isEmpty()},
                {QT_TRID_NOOP("cmenu.epgControl.search"), give(UserCommand::OpenSearch)},
                {QT_TRID_NOOP("cmenu.epgControl.bookmarks"), give(UserCommand::OpenBookmarks)},
                {QT_TRID_NOOP("cmenu.epgControl.calendar"), give(UserCommand::OpenCalendar),
                 offers(UserCommand::OpenCalendar)},
            },
        .pinsControlBar = true,
    };
}

MenuContext::Page MenuContext::aspectRatioMenu()
{
    // The mode travels as the command's value. The entry does not close the menu, so the ratios
    // can be tried one after another.
    const auto aspect = [this](const char *label, int mode) {
        return Entry{.label = label, .action = give(UserCommand::Scale, mode), .closes = false};
    };
    // The preselected entry is the mode in force less one: mode 2 marks entry 1, the second in the
    // list. This ties the order of the entries to the numbers of the modes, so a new ratio cannot
    // be put in at just any place.
    return {
        .slot = MIX_ASPECT_,
        .title = QT_TRID_NOOP("cmenu.aspectRatio.menuTitle"),
        .entries =
            {
                aspect(QT_TRID_NOOP("cmenu.aspectRatio.4_3"), SCALE_MODE_4_3_NDX),
                aspect(QT_TRID_NOOP("cmenu.aspectRatio.16_9"), SCALE_MODE_16_9_NDX),
                aspect(QT_TRID_NOOP("cmenu.aspectRatio.4_3_zoom"), SCALE_MODE_ZOOM_NDX),
                aspect(QT_TRID_NOOP("cmenu.aspectRatio.streched"), SCALE_MODE_STRETCH_NDX),
            },
        .preselected = m_parts.playerState.playbackStatus().mediaScaleModeNdx - 1,
    };
}

MenuContext::Page MenuContext::chanLangMenu()
{
    Layout &layout = m_parts.layout;
    // The preselected index and the entries both follow the layout's own list of languages, so the
    // list must not be sorted or filtered here.
    Page page{.slot = MIX_AUDLANG,
              .title = QT_TRID_NOOP("cmenu.language.title"),
              .preselected = layout.getSelectedAudLangNdx()};
    for (const QString &language : layout.getChanAudioLangList()) {
        // Taken before the entry is added, so the first language gets 0, the second 1, and each
        // index equals the entry's place. An empty list gives a page without entries.
        const int index = int(page.entries.size());
        page.entries.push_back(
            {.label = language, .action = give(UserCommand::ChannelAudio, index), .closes = false});
    }
    return page;
}

MenuContext::Page MenuContext::otherMenus()
{
    // The panel's tabs share one command and differ only in the index that it carries.
    const auto tab = [this](int index) { return give(UserCommand::UserPanel, index); };
    const UserInfoVO &user = m_parts.user;
    // Index 0 is a server as good as any other, hence the comparison with -1. Without playback the
    // index is not asked for at all.
    const bool serverKnown = hasPlayback() && m_parts.playerState.getAddrInUseNdx() > -1;
    // The entries about servers are disabled, not removed, while no server is known. Ending the
    // program is left out in a page, where the host is not the program's own.
    return {
        .slot = MIX_OTHER_,
        .title = QT_TRID_NOOP("cmenu.other.title"),
        .entries =
            {
                {QT_TRID_NOOP("cmenu.other.settings"), tab(USER_PANEL_SETTINGS)},
                {QT_TRID_NOOP("cmenu.other.subscription"), tab(USER_PANEL_SUBSCRIPTION)},
                {QT_TRID_NOOP("cmenu.other.about"), tab(USER_PANEL_ABOUT)},
                {QT_TRID_NOOP("cmenu.other.speedtest"), tab(USER_SPEEDTEST), user.isTestVisible()},
                {.label = QT_TRID_NOOP("cmenu.other.changeRxZone"),
                 .action = give(UserCommand::BufferServers),
                 .present = user.isAdmin(),
                 .enabled = serverKnown,
                 .closes = false},
                {.label = QT_TRID_NOOP("cmenu.other.toggleBufferInfo"),
                 .action = give(UserCommand::ToggleBufferInfo),
                 .present = offers(UserCommand::ToggleBufferInfo),
                 .enabled = serverKnown,
                 .closes = false},
                {QT_TRID_NOOP("cmenu.other.terminatePlayer"), [this] { emit terminationWanted(); },
                 !m_parts.core.host.isPage()},
            },
    };
}

} // namespace orvelin
