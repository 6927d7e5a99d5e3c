/*
 * Shows a window of tabs, builds each tab's content on the first visit and passes the tabs'
 * requests on as its own signals. setParams() has to come before anything can be built; until then
 * a change of tab has no effect. Timers open the window and fade it in. m_panelLoaded says that it
 * is open and may be closed, and m_closing, once set, stops focus changes, tab changes and keys
 * until closeUserPanel() has gone out.
 */
#include "userpanel/UserPanel.h"

#include "controls/FormKeys.h"
#include "core/CoreContext.h"
#include "core/PlayerSettingsVO.h"
#include "core/overlays/BusyOverlays.h"
#include "core/overlays/JexSplashScreen.h"
#include "platform/base/Texts.h"
#include "platform/base/Timer.h"
#include "platform/ui/Downscale.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Style.h"
#include "subscription/UserPanelSubTab.h"
#include "userpanel/UserPanelAboutTab.h"
#include "userpanel/UserPanelSetTab.h"
#include "userpanel/UserPanelSpeedtestTab.h"

#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orvelin {
namespace {

using namespace GlobalConsts;

constexpr QSize kSize{800, 540};
constexpr auto kShowDelay = 300ms;
constexpr auto kFadeDelay = 100ms;
constexpr auto kRefocusDelay = 50ms;
constexpr auto kCloseReportDelay = 300ms;

// The layout given to the container is also the mark by which buildCurrentTab() knows that a page
// is already filled.
void fill(QWidget *container, QWidget *content)
{
    auto *layout = new QVBoxLayout(container);
    layout->setContentsMargins({});
    layout->addWidget(content);
    content->show();
}

/// Fades out a picture of the page, which can itself leave the focus order at once.
void fadeOutPictureOf(QWidget *page)
{
    const QPixmap picture = Downscale::picture(page, QWidget::DrawChildren);
    auto *afterImage = new QLabel(page->parentWidget());
    // The picture lies over the new page until it has faded, so clicks have to pass through it.
    afterImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    afterImage->setPixmap(picture);
    afterImage->setGeometry(page->geometry());
    afterImage->show();
    Effects::fadeOut(afterImage, [afterImage] { afterImage->deleteLater(); });
}

} // namespace

UserPanel::UserPanel(const CoreContext &core)
    : m_core(core)
    , m_tnUPanel(new QTabWidget(body()))
{
    Style::setName(this, "subsScreen");
    Style::set(this, "titleStyleName", u"setsTitleStyleName"_s);
    setFixedSize(kSize);
    hide();
    followStageResizes();

    Style::setName(m_tnUPanel, "SettingsNavMain");
    // Neither the tabs nor their bar take the focus; it stays in the page, and onKeyUp() changes
    // tabs by key.
    m_tnUPanel->setFocusPolicy(Qt::NoFocus);
    m_tnUPanel->tabBar()->setFocusPolicy(Qt::NoFocus);
    fill(body(), m_tnUPanel);
    // The order has to match the USER_PANEL constants, because currentTab() returns the plain
    // index and the switches compare it with them.
    addPage(QT_TRID_NOOP("userpanel.tab.settings"));
    addPage(QT_TRID_NOOP("userpanel.tab.subscription"));
    addPage(QT_TRID_NOOP("userpanel.tab.about"));

    connect(m_tnUPanel, &QTabWidget::currentChanged, this, &UserPanel::onTabChange);
    connect(this, &JexTitleWindow::closeRequested, this, &UserPanel::closePanel);
    Keys::onUp(this, this, &UserPanel::onKeyUp);
    Timer::singleShot(kShowDelay, this, [this] { showPanel(); });
}

void UserPanel::setParams(const UserInfoVO &userInfo, const PlayerSettingsVO &playerSettings,
                          SettingsModel &userSettings, const SettingsModel &defaultUserSettings,
                          bool isDemo, UserPanelController &controller)
{
    m_params.emplace(
        Params{userInfo, playerSettings, userSettings, defaultUserSettings, isDemo, controller});
    setTitle(userInfo.eMail.trimmed().isEmpty() ? QString() : u"[ %1 ]"_s.arg(userInfo.eMail));
    if (userInfo.isTestVisible())
        addPage(QT_TRID_NOOP("userpanel.tab.speedtest"));
    // Worked out after the speed test may have been added, since all tabs share the width. With
    // side insets of 10 each, 780 is left: 260 for each of three tabs, 195 for each of four.
    const int room = kSize.width() - insets().left() - insets().right();
    Style::set(m_tnUPanel, "tabWidth", room / m_tnUPanel->count());
    // The bar measures its tabs only when something of its own changes.
    m_tnUPanel->setUsesScrollButtons(false);
    m_tnUPanel->setElideMode(Qt::ElideRight);
    // The current index has not changed, so no signal comes; this call builds and focuses the tab
    // that is already selected.
    onTabChange();
}

// Tabs

void UserPanel::addPage(const char *captionId)
{
    const int index = m_tnUPanel->addTab(new QWidget, {});
    // The index stays right because pages are only added at the end and not removed. The caption
    // id is kept as a pointer, so it has to be a literal.
    Texts::follow(this,
                  [this, index, captionId] { m_tnUPanel->setTabText(index, qtTrId(captionId)); });
}

void UserPanel::buildCurrentTab()
{
    QWidget *page = m_tnUPanel->currentWidget();
    if (page->layout())
        return;
    // Sets the members that focusCurrentTab() uses without a check, so a page has to be built
    // before it is focused.
    switch (currentTab()) {
    case USER_PANEL_SETTINGS:
        return fill(page, buildSettingsTab());
    case USER_PANEL_SUBSCRIPTION:
        return fill(page, buildSubscriptionTab());
    case USER_PANEL_ABOUT:
        m_fmAboutPlayer = new UserPanelAboutTab(m_core, m_params->playerSettings,
                                                m_params->userInfo.eMail, m_params->controller);
        return fill(page, m_fmAboutPlayer);
    case USER_SPEEDTEST:
        m_fmSpeedtest = new UserPanelSpeedtestTab(m_core, m_params->controller);
        return fill(page, m_fmSpeedtest);
    }
}

template <typename Tab>
void UserPanel::closeAndRelay(Tab *tab, void (Tab::*request)(), void (UserPanel::*event)())
{
    // The panel closes before the request goes out, so whoever acts on it finds the panel already
    // hidden. closePanel() disconnects the tab, but the call in progress still runs to its end and
    // emits.
    connect(tab, request, this, [this, event] {
        closePanel();
        emit(this->*event)();
    });
}

QWidget *UserPanel::buildSettingsTab()
{
    using Tab = UserPanelSetTab;
    auto *tab = m_fmUserSettings =
        new Tab(m_core, m_params->userInfo, m_params->playerSettings, m_params->userSettings,
                m_params->defaultUserSettings, m_params->isDemo, m_params->controller);
    // These three requests close the panel first, while a change of language or a logout is passed
    // on with the panel left as it is.
    closeAndRelay(tab, &Tab::restartPlayer, &UserPanel::restartPlayer);
    closeAndRelay(tab, &Tab::restartStream, &UserPanel::restartStream);
    closeAndRelay(tab, &Tab::reloadPlayerSettings, &UserPanel::reloadPlayerSettings);
    connect(tab, &Tab::closeUserPanel, this, &UserPanel::closePanel);
    connect(tab, &Tab::changeLanguage, this, &UserPanel::changeLanguage);
    connect(tab, &Tab::logout, this, &UserPanel::logout);
    return tab;
}

QWidget *UserPanel::buildSubscriptionTab()
{
    using Tab = UserPanelSubTab;
    auto *tab = m_fmSubsInfo = new Tab(m_core, m_params->userInfo, m_params->isDemo,
                                       m_params->playerSettings, m_params->userSettings);
    closeAndRelay(tab, &Tab::paymentSuccess, &UserPanel::paymentSuccess);
    connect(tab, &Tab::closeUserPanel, this, &UserPanel::closePanel);
    connect(tab, &Tab::showSplashScreen, this, [this] { m_core.busy.showGlobalSplash(); });
    connect(tab, &Tab::hideSplashScreen, this, [this] { m_core.busy.hideGlobalSplash(); });
    return tab;
}

int UserPanel::currentTab() const
{
    return m_tnUPanel->currentIndex();
}

void UserPanel::openTab(int tab)
{
    // Asking for the current tab also cuts the opening short: the panel is shown at full opacity
    // without waiting for the fade.
    if (tab == kCurrentTab)
        showPanelEffectEnd();
    else
        m_tnUPanel->setCurrentIndex(tab);
}

void UserPanel::setTabFocus()
{
    onTabChange();
}

void UserPanel::onTabChange()
{
    if (!m_params || m_closing)
        return;
    buildCurrentTab();
    // Runs on each visit to the settings and not only when they are built.
    if (currentTab() == USER_PANEL_SETTINGS)
        m_fmUserSettings->init();
    crossFade();
    focusCurrentTab();
    // A click on a tab, or whatever asked for this, may still take the focus away.
    Timer::singleShot(kRefocusDelay, this, [this] {
        if (!Focus::isWithin(m_tnUPanel->currentWidget()))
            focusCurrentTab();
    });
}

void UserPanel::crossFade()
{
    QWidget *page = m_tnUPanel->currentWidget();
    // Done before the test, so the record of the shown page stays right when tabs change while the
    // panel is hidden.
    QWidget *previous = std::exchange(m_shownPage, page);
    if (!isVisible() || !previous || previous == page)
        return;
    fadeOutPictureOf(previous);
    Effects::fadeIn(page);
}

void UserPanel::focusCurrentTab()
{
    // A window above the panel keeps the focus.
    if (!m_params || m_closing || isCoveredByWindow())
        return;
    Focus::showIndicator();
    switch (currentTab()) {
    case USER_PANEL_SETTINGS:
        return m_fmUserSettings->focusPageControl();
    case USER_PANEL_SUBSCRIPTION:
        return m_fmSubsInfo->focusPageControl();
    case USER_PANEL_ABOUT:
        return Focus::set(m_fmAboutPlayer);
    case USER_SPEEDTEST:
        return m_fmSpeedtest->focusPageControl();
    }
}

bool UserPanel::isCoveredByWindow() const
{
    const PopUpStack &popUps = m_core.stage.popUps();
    const QList<QWidget *> stack = popUps.all();
    return std::ranges::any_of(popUps.visibleModal(), [&](const QWidget *window) {
        // A higher place in the stack means nearer to the front: with the panel at 2, a dialog at
        // 3 covers it and one at 1 does not. The splash does not count, as a tab shows it over the
        // panel whenever it loads.
        return window != m_core.busy.splash() && stack.indexOf(window) > stack.indexOf(this);
    });
}

// Keys

void UserPanel::changeTabs(int step)
{
    const int count = m_tnUPanel->count();
    // Adding the count keeps the sum from going below zero. Of three tabs, a step of -1 from 0
    // gives (0 - 1 + 3) % 3 = 2, and a step of 1 from 2 gives 6 % 3 = 0.
    m_tnUPanel->setCurrentIndex((m_tnUPanel->currentIndex() + step + count) % count);
}

void UserPanel::onKeyUp(KeyEvent &event)
{
    // Closed, it still holds the focus for a moment; the keys that follow are not its own.
    if (m_closing)
        return;
    // Each key-up that gets this far ends here, whether or not it does something.
    event.consume();
    const Key key = event.key();
    if (key == Key::PageUp || key == Key::PageDown)
        changeTabs(key == Key::PageUp ? 1 : -1);
    else if (FormKeys::isCloseKey(key) || key == Key::M || key == Key::N)
        closePanel();
}

// Showing and closing

void UserPanel::showPanel()
{
    m_core.busy.hideGlobalSplash();
    if (m_params && m_params->playerSettings.GUIStyle == GUI_STYLE_WEB
        && m_params->playerSettings.colorTheme == COLOR_THEME_LIGHT) {
        Style::setName(m_tnUPanel, "settingsTabSkinLight");
    }
    // openTab() may have opened the panel before the timer ran; fading it in again would make it
    // blink.
    if (m_panelLoaded)
        return;
    // Set before show(), so the panel does not flash up at full strength before the fade.
    Effects::setOpacity(this, 0);
    show();
    Timer::singleShot(kFadeDelay, this, [this] {
        Effects::fade(this, 1, [this] {
            if (!m_panelLoaded)
                showPanelEffectEnd();
        });
    });
}

void UserPanel::showPanelEffectEnd()
{
    // A fade that ends late must not bring back a panel that is closing.
    if (m_closing)
        return;
    m_panelLoaded = true;
    // The fade may have been cut short, or not have begun, when openTab() leads here.
    Effects::setOpacity(this, 1);
    show();
    focusCurrentTab();
}

void UserPanel::closePanel()
{
    // Before the panel is open a close is ignored and m_closing stays false. Afterwards the
    // exchange lets only the first call through, so closeUserPanel() is emitted once.
    if (!m_panelLoaded || std::exchange(m_closing, true))
        return;
    if (m_fmSpeedtest)
        m_fmSpeedtest->closeConnections();
    // The tabs live on after this, and an answer that comes late could still make them ask for
    // something. Disconnected, they no longer reach the panel.
    if (m_fmUserSettings)
        m_fmUserSettings->disconnect(this);
    if (m_fmSubsInfo)
        m_fmSubsInfo->disconnect(this);
    // Keys reach a hidden control that holds the focus: a second Enter would save again.
    if (Focus::isWithin(this))
        Focus::set(this);
    hide();
    // The subscription tab's own hideSplashScreen() can no longer arrive, so a load cut off by
    // closing would leave the splash up.
    m_core.busy.hideGlobalSplash();
    Timer::singleShot(kCloseReportDelay, this, [this] { emit closeUserPanel(); });
}

} // namespace orvelin
