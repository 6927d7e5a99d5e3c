#include "app/menu/MenuContext.h"

#include "account/UserInfoVO.h"
#include "app/controller/LocalSettings.h"
#include "app/layouts/Layout.h"
#include "app/settings/StartupChoices.h"
#include "core/CoreContext.h"
#include "core/PlayerSettingsVO.h"
#include "core/overlays/BusyOverlays.h"
#include "guide/Guide.h"
#include "platform/host/Host.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Stage.h"
#include "player/PlayerRequests.h"
#include "player/VideoView.h"

namespace orvelin {
namespace {

using namespace GlobalConsts;

constexpr auto kFirstShowInPage = 100ms;
constexpr auto kFirstShowOnDevice = 2000ms;
constexpr int kDefaultCustomJumpMinutes = 10;

int customJump(int storedMinutes)
{
    return storedMinutes > 0 ? storedMinutes : kDefaultCustomJumpMinutes;
}

/// 1 to 9, then 0.
Key hotkeyOf(int position)
{
    return position < 10 ? digitKey((position + 1) % 10) : Key::None;
}

} // namespace

MenuContext::MenuContext(const Parts &parts)
    : m_parts(parts)
{}

void MenuContext::showMain()
{
    if (m_parts.settings.flashVersionNum_() <= kLastWebOnlyRuntime)
        return;
    if (isVisible())
        return m_window->focusMenu();
    m_parts.core.busy.showGlobalSplash({.msgKey = QT_TRID_NOOP("cmenu.splash.onMainMenuOpen"),
                                        .afterFn = {this, opener(&MenuContext::mainMenu)},
                                        .showSpinner = false});
}

ControlMenu *MenuContext::window() const
{
    return m_window && m_window->isVisible() ? m_window.data() : nullptr;
}

bool MenuContext::processKbEvent(GuideController::KeyContext context, KeyEvent &event)
{
    if (context != GuideController::MENU_CONTEXT_EPG_MAIN || m_parts.layout.isGuideShown())
        return false;
    event.consume();
    Keys::send(&m_parts.core.stage, event.type(), event.key());
    return true;
}

void MenuContext::jumpBackCustom(int minutes)
{
    m_parts.localSettings.store(&SettingsModel::jumpBackCustomCounter, minutes);
    emit commandChosen({UserCommand::JumpCustom, -minutes});
}

void MenuContext::jumpForthCustom(int minutes)
{
    m_parts.localSettings.store(&SettingsModel::jumpForthCustomCounter, minutes);
    emit commandChosen({UserCommand::JumpCustom, minutes});
}

int MenuContext::jumpBackCustomCounter() const
{
    return customJump(m_parts.localSettings.stored().jumpBackCustomCounter);
}

int MenuContext::jumpForthCustomCounter() const
{
    return customJump(m_parts.localSettings.stored().jumpForthCustomCounter);
}

void MenuContext::uploadToFacebook()
{
    emit commandChosen({UserCommand::Post});
}

void MenuContext::showNextChannel()
{
    emit commandChosen({UserCommand::ZapLiveForward});
}

void MenuContext::showPrevChannel()
{
    emit commandChosen({UserCommand::ZapLiveBack});
}

std::function<void()> MenuContext::opener(PageMaker page)
{
    return [this, page] { open((this->*page)()); };
}

void MenuContext::open(const Page &page)
{
    const CoreContext &core = m_parts.core;
    if (isVisible())
        return core.busy.hideGlobalSplash();

    ControlMenu *window = m_window = ControlMenu::get(core.stage.popUps(), this);
    connect(window, &ControlMenu::closed, this, &MenuContext::onCloseMenu);
    if (page.pinsControlBar)
        m_parts.playerView.showControlBar(true, true);

    window->setTitleLocalized(QLatin1StringView(page.title));
    for (const Entry &entry : page.entries) {
        if (!entry.present)
            continue;
        const auto action = [this, slot = page.slot, act = entry.action](int position, int) {
            m_menuItemNdxs[slot] = position;
            act();
        };
        const Key key =
            entry.hotkey != Key::None ? entry.hotkey : hotkeyOf(int(window->items().size()));
        window->addMenuItem({entry.label, action, entry.closes, key, entry.enabled});
    }
    window->addMenuItem({.label = QT_TRID_NOOP("cmenu.closeMenu"), .keyCode = Key::M});

    const int preselected = page.preselected.value_or(m_menuItemNdxs[page.slot]);
    if (page.slot != MIX_MAIN_)
        return window->showMenu(preselected);

    // The splash has had its moment by the end of the fade, or when the window closes before that.
    const auto hideSplash = [&core] { core.busy.hideGlobalSplash(); };
    const QMetaObject::Connection early = connect(window, &ControlMenu::closed, this, hideSplash);
    connect(window, &ControlMenu::shown, this, [=] {
        if (disconnect(early) && window->isVisible())
            hideSplash();
    });

    const bool first = std::exchange(m_mainMenuFirstShow, false);
    window->showMainMenu(preselected, first && !m_parts.user.isAdmin(),
                         m_parts.localSettings.userSettings().startupOption);
    if (first) {
        Timer::singleShot(core.host.isPage() ? kFirstShowInPage : kFirstShowOnDevice, this,
                          [this] { emit menuLoaded(); });
    }
}

void MenuContext::onCloseMenu(int startupOption)
{
    if (startupOption != STARTUP_NOT_SET)
        m_parts.localSettings.store(&SettingsModel::startupOption, startupOption);
    m_window = nullptr;
    m_parts.playerView.showControlBar(false, true);
    emit focusWanted();
}

} // namespace orvelin
