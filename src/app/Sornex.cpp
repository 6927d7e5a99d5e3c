/*
 * Starts, restarts and ends the program, and hands the stage's events on in between. init() reads
 * the stored settings, settles style and language, then builds media player, shell, controller and
 * key dispatcher, each made from the one before; shutDown() takes them down in reverse. A request
 * to close the window goes through terminatePlayer() to the controller, whose terminationDue
 * signal leads to exitApplication(). The handlers for resizing, full screen and activity use shell
 * and controller without testing them, since their connections live only as long as the
 * controller.
 */
#include "app/Sornex.h"

#include "app/MirnakMenu.h"
#include "app/controller/OnVideoIndicators.h"
#include "app/controller/Screens.h"
#include "app/keys/KeyDispatcher.h"
#include "app/settings/StartupChoices.h"
#include "core/JexToolTip.h"
#include "core/PlayerUrlArguments.h"
#include "core/PopUpUtils.h"
#include "core/funcs/Device.h"
#include "core/funcs/Versions.h"
#include "platform/base/Texts.h"
#include "platform/host/Host.h"
#include "platform/ui/Stage.h"
#include "player/LumaroMediaPlayback.h"
#include "skins/InitCSS.h"

#include <QEvent>

namespace orvelin {
namespace {

using namespace GlobalConsts;

constexpr auto kResizeDebounce = 50ms;
/// From the player's clean-up to leaving. The service session has been ended before, see
/// terminatePlayer().
constexpr auto kTerminationDelay = 100ms;

} // namespace

Sornex::Sornex(Host &host, Stage &stage, MediaEngine &engine, int agentNumber)
    : m_engine(engine)
    , m_services(host, stage, *this, agentNumber)
    , m_resizeTimer(Timer::SingleShot, kResizeDebounce, [this] { onStageResizeTimer(); })
{
    stage.toolTips().setFactory(&JexToolTip::create);
    stage.installEventFilter(this);
}

Sornex::~Sornex()
{
    shutDown();
}

void Sornex::init()
{
    Host &host = core().host;
    Stage &stage = core().stage;

    SettingsModel stored;
    core().userSettings.loadConfiguration(stored);
    const int style = chooseGUIStyle(stored, core().agent, host.isPage(),
                                     GlobalFuncs::getAFPVersion(host.capabilities().version));
    // Light colours are applied for the web style alone; a stored light theme changes nothing here
    // under another style.
    if (style == GUI_STYLE_WEB && stored.colorTheme == COLOR_THEME_LIGHT)
        InitCSS::applyLightCSS();

    // On a television the focus is the only highlight; a touch screen has no pointer at all.
    stage.idlePointer().setEnabled(style == GUI_STYLE_STB && !host.isPage()
                                   && stored.mobileMode2 != 1);

    const QString pageLocale = localeOfPageArgument(PlayerUrlArguments(host).getArgument("lang"));
    Texts::setLocale(pageLocale.isEmpty() ? core().agent.defaultLocale() : pageLocale);
    showFirstSplash(!pageLocale.isEmpty());

    m_mediaPlayer = std::make_unique<MediaPlayer>(m_engine);
    m_playerInstance = new LumaroMediaPlayback(core(), *m_mediaPlayer);
    m_playerInstance->initialize();
    m_jexMenu = std::make_unique<MirnakMenu>(core(), *m_playerInstance, style, stored.colorTheme);
    m_keys = std::make_unique<KeyDispatcher>(*m_jexMenu);

    // These lapse with the controller.
    const MirnakMenu *menu = m_jexMenu.get();
    // The controller is the context of these connections, though the lambdas work on this object.
    // The stage outlives a restart, so with this object as context each init() would add a second
    // set of handlers.
    connect(menu, &MirnakMenu::terminationDue, menu, [this] { exitApplication(); });
    connect(&stage, &Stage::resized, menu, [this] { m_resizeTimer.start(); });
    connect(&stage, &Stage::fullScreenChanged, menu, [this] { enterLeaveFullscreen(); });
    connect(&stage, &Stage::activeChanged, menu, [this](bool active) { onActiveChanged(active); });

    m_jexMenu->initializeMenu();
    stage.setContent(m_playerInstance);
}

void Sornex::showFirstSplash(bool withText)
{
    const char *key = core().agent.unbrandedSplash
                          ? QT_TRID_NOOP("loading.splashMessage.loading")
                          : QT_TRID_NOOP("loading.splashMessage.qivLoading");
    core().busy.showGlobalSplash({.msgKey = withText ? key : "", .msgOnTimeout = true});
}

void Sornex::restartPlayer2()
{
    // shutDown() must come first, as init() overwrites the plain pointer to the shell. The dark
    // style sheet is put back because init() only ever applies the light one: after a change from
    // light to dark, the light colours would otherwise stay.
    shutDown();
    InitCSS::applyDarkCSS();
    init();
}

void Sornex::shutDown()
{
    // The screens refer to the controller's records, and the controller to the shell.
    m_resizeTimer.stop();
    core().busy.hideGlobalSplash();
    for (const QWidget *popUp : PopUpUtils::closeAllPopups())
        delete popUp;
    // The dispatcher was made from the controller, so it goes first. Before init() all of these
    // are null and the resets do nothing, which lets the destructor call this at any time.
    m_keys.reset();
    m_jexMenu.reset();
    delete m_playerInstance;
    m_mediaPlayer.reset();
}

void Sornex::restartPlayer()
{
    m_jexMenu->restartPlayer(true);
}

void Sornex::terminatePlayer()
{
    if (m_jexMenu)
        m_jexMenu->terminatePlayer();
    else
        exitApplication();
}

void Sornex::exitApplication()
{
    // The first call finds false and goes on; a later one finds true and returns, so clean-up and
    // the delayed end are set going once, however many ways lead here.
    if (std::exchange(m_leaving, true))
        return;
    core().busy.showGlobalSplash(
        {.msgKey = QT_TRID_NOOP("login.closePlayerMsg"), .showSpinner = false});
    if (m_playerInstance)
        m_playerInstance->onCleanUp();
    Timer::singleShot(kTerminationDelay, this, [this] { GlobalFuncs::terminateSelf(core().host); });
}

bool Sornex::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::Close)
        return false;
    // The window stays until the session has been ended and everything saved.
    event->ignore();
    // Before init() there is no controller, and this leads straight to exitApplication().
    // Returning true keeps the close event from the stage itself.
    terminatePlayer();
    return true;
}

void Sornex::onStageResizeTimer()
{
    refitVideo();
    m_jexMenu->screens().resizeComponents();
}

void Sornex::enterLeaveFullscreen()
{
    refitVideo();
    core().videoOverlays.hideChannelInfo();
    m_jexMenu->indicators().resizeCCInfo(true);
}

void Sornex::refitVideo()
{
    m_playerInstance->smoothResizeMediaContainer_();
}

void Sornex::onActiveChanged(bool active)
{
    m_jexMenu->setAppActive(active);
    if (active) {
        m_playerInstance->onIdleKeepAwake();
        // While the player is still loading, the focus is left where it is.
        if (m_jexMenu->playerFullyLoaded())
            m_jexMenu->screens().setFocus();
        return;
    }
    m_playerInstance->onIdleNormal();
    if (!core().host.isPage())
        m_playerInstance->saveMiscInfo();
}

} // namespace orvelin
