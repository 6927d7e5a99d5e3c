/*
 * Receives the player's public calls, passes them to the parts that do the work, and connects the
 * signals that come back. Start-up has two halves that may end in either order: initialize() leads
 * by way of the skin or a timer to onChromeProviderComplete(), and setJexMenu() builds the parts.
 * The view is initialized when the second half is done. Methods that forward to a part use m_parts
 * without a test, so they need setJexMenu() to have run. Configuration, status, resume list and
 * media player are handed to the playback context, through which the parts share them.
 */
#include "player/LumaroMediaPlayback.h"

#include "core/PlayerUrlArguments.h"
#include "platform/base/Trace.h"
#include "platform/host/ScriptBridge.h"
#include "platform/media/MediaEngine.h"
#include "player/Bookmarking.h"
#include "player/DeviceLink.h"
#include "player/MediaErrorHandler.h"
#include "player/MediaLoader.h"
#include "player/MediaScriptBridge.h"
#include "player/PlaybackContext.h"
#include "player/PlaybackModes.h"
#include "player/PlayerInput.h"
#include "player/PlayerView.h"
#include "player/Seeker.h"
#include "player/SessionMonitor.h"
#include "player/StreamAccess.h"
#include "player/Timeline.h"
#include "player/Watchdogs.h"
#include "stream/QivStreamNetStream.h"

#include <QEvent>
#include <QUrl>

namespace orvelin {

namespace {

// Bounds the wait for the skin, because the view is not initialized until that load has completed
// or failed.
constexpr auto kSkinTimeout = 5s;
constexpr auto kRestartStreamDelay = 100ms;

// The place in this list is the index that getJumDisplayObject() takes: 0 gives the first jump
// picture, 4 the play button. Reordering the entries changes which picture a caller gets.
constexpr QLatin1String kTouchHelpPictures[] = {
    AssetIDs::JUMP_B_1M_OVER,   AssetIDs::JUMP_B_10S_OVER,  AssetIDs::JUMP_A_30S_OVER,
    AssetIDs::JUMP_A_3M_OVER,   AssetIDs::PLAY_BUTTON_OVER, AssetIDs::PAUSE_BUTTON_OVER,
    AssetIDs::INFO_BUTTON_OVER,
};

// The value is looked up by name and then decoded, so "a%20b" becomes "a b". A plus sign stays a
// plus sign, since QUrl::fromPercentEncoding does not read it as a space.
ValueRecord pageArguments(const Host &host)
{
    const PlayerUrlArguments page(host);
    ValueRecord parameters;
    for (const auto &argument : page.arguments())
        parameters.insert(argument.name,
                          QUrl::fromPercentEncoding(page.getArgument(argument.name).toUtf8()));
    return parameters;
}

} // namespace

/// Each part gives orders only to those above it in this list, and signals to those below.
struct LumaroMediaPlayback::Parts
{
    // Builds the parts that need something from the shell itself. The others have initializers
    // below that refer to these.
    Parts(LumaroMediaPlayback &shell, const PlayerController &controller)
        : context(controller, shell.m_core, shell.m_configuration, shell.m_player, shell.m_status,
                  shell.m_lastItems)
        , device(shell.m_core)
        , view(context, shell.m_assets, &shell)
    {}

    // Members are built from top to bottom and destroyed from bottom to top, so what a part takes
    // from above lives longer than the part. Keep the order: the initializer of streams, for
    // example, already calls view.bar().
    PlaybackContext context;
    DeviceLink device;
    PlayerView view;
    StreamAccess streams{context, view.bar()};
    MediaLoader loader{context, view, streams};
    Watchdogs watchdogs{context, loader, streams, view.bar()};
    SessionMonitor monitor{context, loader, streams, watchdogs, view.bar()};
    MediaErrorHandler errors{context, view};
    Timeline timeline{context, loader, view.bar()};
    Seeker seeker{context, loader, view};
    PlaybackModes modes{context, loader, watchdogs, view};
    Bookmarking bookmarking{context, streams, view.video()};
    PlayerInput input{context, view, seeker, modes, bookmarking};
    // Stays empty unless onChromeProviderComplete() finds both a page and a configured callback
    // name.
    std::unique_ptr<MediaScriptBridge> scriptBridge;
};

LumaroMediaPlayback::LumaroMediaPlayback(const CoreContext &core, MediaPlayer &player,
                                         QWidget *parent)
    : QWidget(parent)
    , m_core(core)
    , m_chromeTimer(Timer::SingleShot, 0ms, [this] { onChromeProviderComplete(); })
    , m_status(core.stage.cursors())
    , m_lastItems(std::make_unique<FileStore>(core.host.store(LastItems::kStoreName)))
    , m_player(player)
{
    m_skinLoader.setTimeout(kSkinTimeout);
    // A failed load ends in the same step as a good one, so a missing skin delays the view but
    // does not prevent it.
    connect(&m_skinLoader, &HttpLoader::failed, this,
            &LumaroMediaPlayback::onChromeProviderComplete);
    // The skin goes into m_assets first, because the view was given those assets and may be
    // initialized by the very next call.
    connect(&m_skinLoader, &HttpLoader::completed, this, [this] {
        m_assets.loadSkin(m_skinLoader.data());
        onChromeProviderComplete();
    });
}

LumaroMediaPlayback::~LumaroMediaPlayback()
{
    // The media goes while the plug-in that feeds it is still there, and nobody is told.
    m_player.disconnect();
    // The body of a destructor runs before the members go, so m_parts still exists during this
    // call. Left to the player, which lives longer, the element would be released too late.
    m_player.setMedia(nullptr);
}

// Can be repeated until the chrome is complete; a later call replaces the whole configuration.
// After that it does nothing.
void LumaroMediaPlayback::initialize(const ValueRecord &parameters)
{
    if (m_chromeLoaded)
        return;
    m_configuration = PlayerConfiguration::fromParameters(parameters);
    if (m_configuration.skin.isEmpty()) {
        // Each branch calls off what the other may have begun in an earlier call. Otherwise an old
        // skin or an old timer could complete the chrome for the new configuration.
        m_skinLoader.close();
        m_chromeTimer.start();
    } else {
        m_chromeTimer.stop();
        m_skinLoader.load(m_core.host.resolve(m_configuration.skin));
    }
}

// The parts are connected before anything is restored or shown, so a signal sent during the later
// steps already finds its receiver.
void LumaroMediaPlayback::setJexMenu(const PlayerController &controller)
{
    m_parts = std::make_unique<Parts>(*this, controller);
    Parts &p = *m_parts;
    // A stop, a reported error and a halt lead to onIdleNormal(), and running playback leads to
    // onIdleKeepAwake(). A new way for playback to end needs the same connection, or the device
    // stays in the keep-awake state.
    connect(&p.loader, &MediaLoader::stopping, this, &LumaroMediaPlayback::onIdleNormal);
    connect(&p.loader, &MediaLoader::nothingLoadedChanged, this,
            &LumaroMediaPlayback::nothingLoadedChanged);
    connect(&p.loader, &MediaLoader::mediaError, &p.errors, &MediaErrorHandler::onPlayerError);
    connect(&p.streams.plugin(), &QivStreamPlugin::uncaughtError, &p.errors,
            &MediaErrorHandler::onUncaughtError);
    connect(&p.errors, &MediaErrorHandler::reported, this, &LumaroMediaPlayback::onIdleNormal);
    connect(&p.monitor, &SessionMonitor::playbackRuns, this, &LumaroMediaPlayback::onIdleKeepAwake);
    connect(&p.monitor, &SessionMonitor::playbackRuns, &p.modes, &PlaybackModes::onPlaybackRuns);
    connect(&p.monitor, &SessionMonitor::playbackHalted, this, &LumaroMediaPlayback::onIdleNormal);
    // Saving at a pause means that the resume list and the choices are already stored if the
    // player is closed while paused.
    connect(&p.monitor, &SessionMonitor::paused, this, &LumaroMediaPlayback::saveAll);

    m_lastItems.restoreItems();
    controller.guide.setEpgTimeDeltaOn(m_core.miscSettings.epgTimeDeltaOn);
    addPageCallbacks();
    // The size has to be taken here, because event() passes no resize on until m_parts exists.
    p.view.setGeometry(rect());
    p.view.show();
    // If the chrome was ready first, onChromeProviderComplete() had no parts and returned early,
    // so it is run again now.
    if (m_chromeLoaded)
        onChromeProviderComplete();
}

void LumaroMediaPlayback::addPageCallbacks()
{
    // Without a page there is nobody to call back, and the player works without these entries.
    ScriptBridge *page = m_core.host.scriptBridge();
    if (!page)
        return;
    page->addCallback(u"flexOnCleanUp"_s, this, [this](const ValueList &) {
        onCleanUp();
        return Value();
    });
    page->addCallback(u"onPostToFbResponse"_s, this, [this](const ValueList &arguments) {
        onPostToFbResponse(arguments.value(0).toInt(), arguments.value(1),
                           arguments.value(2).toInt());
        return Value();
    });
}

// Reached from the timer, the skin loader and setJexMenu(). The flag is set before the test for
// parts, so that whichever half comes last initializes the view.
void LumaroMediaPlayback::onChromeProviderComplete()
{
    m_chromeLoaded = true;
    if (!m_parts)
        return;
    m_parts->view.initializeView();

    ScriptBridge *page = m_core.host.scriptBridge();
    const QString callback = m_configuration.javascriptCallbackFunction;
    if (page && !callback.isEmpty()) {
        // Made this late because the callback name comes from the configuration, which
        // initialize() can replace until the chrome is complete.
        m_parts->scriptBridge = std::make_unique<MediaScriptBridge>(*page, m_player, callback);
        connect(&m_parts->errors, &MediaErrorHandler::reported, m_parts->scriptBridge.get(),
                &MediaScriptBridge::reportError);
    }
}

bool LumaroMediaPlayback::event(QEvent *event)
{
    if (event->type() == QEvent::Resize && m_parts)
        m_parts->view.setGeometry(rect());
    // The exchange makes this a single chance: the first change of parent uses it up, whether or
    // not the host is a page. It stands after the type test, so other events leave the flag alone.
    // If the chrome is already complete by then, initialize() returns at once and the page's
    // arguments have no effect.
    if (event->type() == QEvent::ParentChange && !std::exchange(m_onStage, true)
        && m_core.host.isPage())
        initialize(pageArguments(m_core.host));
    return QWidget::event(event);
}

// The session is ended even when no parameters were set; the steps after the test are skipped in
// that case.
void LumaroMediaPlayback::onCleanUp()
{
    PlaybackContext &context = m_parts->context;
    context.session.terminateSession();
    if (!context.parameters())
        return;
    commandPlay(true);
    stopPlayback(true);
    saveAll();
    context.report(ActionTracker::ACTION_CLOSEAPP);
}

void LumaroMediaPlayback::saveAll()
{
    m_lastItems.saveItems_();
    saveMiscInfo();
}

// Replaces whatever plays with a new request. The order counts: old state is cleared and the old
// media stopped before the request changes, and the load comes after both.
void LumaroMediaPlayback::playResource(const PlayRequestVO &request)
{
    Parts &p = *m_parts;
    // A copy, so both restore calls below use the same channel whatever happens to the object
    // behind the reference.
    const int channelID = request.plItem.channelID;
    m_status.fastPlay.reset();
    m_status.playerPaused = false;
    // clearMedia keeps its default of true, so a load of the old request that is still pending is
    // called off together with its media.
    stopPlayback(false);

    // The old position must go. With no media in the player, MediaLoader::moveStart() relies on
    // this value, and a leftover 1800 could start the new programme half an hour in.
    m_status.currentStreamTime = 0;
    p.context.request().replace(request);
    // The language is restored before the load, because loadMedia() stamps the context's audio
    // language on the request.
    p.modes.restoreAudioLangOf(channelID);
    p.loader.loadMediaWithResourceCheck();
    p.modes.restoreScaleModeOf(channelID);
    setRewind(GlobalConsts::REWIND_1_NDX);
    setFForward(GlobalConsts::FFORWARD_1_NDX);
}

// False does nothing. With true the restart comes 100 ms later, after the caller has returned; two
// calls within that time ask for two restarts.
void LumaroMediaPlayback::restartStream(bool restart)
{
    if (restart)
        Timer::singleShot(kRestartStreamDelay, this, [this] { m_parts->modes.onRestartStream(); });
}

// Hands out a copy, or nothing where the loader has no request. This is more than a query: if no
// programme is found at that second, the loader stops running playback.
std::optional<PlayRequestVO> LumaroMediaPlayback::getPlayReqByOffset(int second)
{
    const auto request = m_parts->loader.getPlayReqByOffset(second);
    return request ? std::optional(*request) : std::nullopt;
}

// Gives -1 while the context has no stream of its own, so test the result before using it as an
// index.
int LumaroMediaPlayback::getAddrInUseNdx() const
{
    const QivStreamNetStream *stream = m_parts->context.ownStream();
    return stream ? stream->addrInUseNdx : -1;
}

void LumaroMediaPlayback::jumpPlaybackByKey(int kind, int minutes, bool showOverlay)
{
    showControlBar();
    m_parts->seeker.jumpPlayback(kind, minutes, showOverlay);
}

QIcon LumaroMediaPlayback::getJumDisplayObject(int index) const
{
    // The touch help asks only for the pictures of its own glyphs.
    ORVELIN_CHECK(index >= 0 && index < std::ssize(kTouchHelpPictures), return {});
    return m_parts->view.largePicture(kTouchHelpPictures[index]);
}

// The channel panel is closed just during playback, but the video area is fitted again in either
// case.
void LumaroMediaPlayback::infoControlClose()
{
    if (m_status.playing())
        m_parts->context.screens.closeChannelPanel();
    smoothResizeMediaContainer_();
}

void LumaroMediaPlayback::setParameters(std::unique_ptr<PlayerParsVO> pars)
{
    m_parts->loader.setParameters(std::move(pars));
}

void LumaroMediaPlayback::saveMiscInfo()
{
    m_parts->modes.saveMiscItems();
}

void LumaroMediaPlayback::onMasterTimer()
{
    m_parts->watchdogs.onMasterTimer();
}

void LumaroMediaPlayback::onIdleKeepAwake()
{
    m_parts->device.onIdleKeepAwake();
}

void LumaroMediaPlayback::onIdleNormal()
{
    m_parts->device.onIdleNormal();
}

const QivStreamResource &LumaroMediaPlayback::streamResource() const
{
    return m_parts->streams.resource();
}

// Holds until the next load, as loadMedia() overwrites it with the time difference from the
// settings.
void LumaroMediaPlayback::setServerTimeDelta(qint64 delta)
{
    m_parts->streams.resource().serverTimeDelta = delta;
}

// No value means that the stream resource has no handler for this; otherwise the result is what
// the handler returns.
std::optional<bool> LumaroMediaPlayback::toggleSourceServerPin()
{
    if (const auto &pin = m_parts->streams.resource().onBufferSeqsClick)
        return pin();
    return std::nullopt;
}

// Goes to the player's engine and not to a part, so it does not depend on setJexMenu().
void LumaroMediaPlayback::setHardwareDecoding(bool on)
{
    m_player.engine().setHardwareDecoding(on);
}

// initialize() replaces the configuration as a whole, so a value set before it is lost.
void LumaroMediaPlayback::setFullScreenSourceRect(bool on)
{
    m_configuration.useFullScreenSourceRect = on;
}

bool LumaroMediaPlayback::useQivStreamProtocol() const
{
    return m_parts->context.usesOwnProtocol();
}

QString LumaroMediaPlayback::getServerInUse() const
{
    return m_parts->streams.getServerInUse();
}

// Skips the resource check that playResource() goes through.
void LumaroMediaPlayback::loadMedia()
{
    m_parts->loader.loadMedia();
}

bool LumaroMediaPlayback::hasNothingLoaded() const
{
    return m_parts->loader.hasNothingLoaded();
}

// The connection ends when the shell or the receiver is destroyed. The callback is given no state
// and has to ask hasNothingLoaded().
void LumaroMediaPlayback::onNothingLoadedChanged(QObject *receiver,
                                                 std::function<void()> changed) const
{
    connect(this, &LumaroMediaPlayback::nothingLoadedChanged, receiver, std::move(changed));
}

void LumaroMediaPlayback::stopPlayback(bool showPanel, bool clearMedia)
{
    m_parts->loader.stopPlayback(showPanel, clearMedia);
}

void LumaroMediaPlayback::togglePlayerPause()
{
    m_parts->modes.togglePlayerPause();
}

// True means that this call did the pausing, so a caller can tell its own pause from one that was
// there before. It acts on the player directly, unlike commandPause(), which goes through the
// monitor.
bool LumaroMediaPlayback::pausePlaying()
{
    if (m_player.playState() != PlayState::Playing)
        return false;
    m_player.pause();
    return true;
}

void LumaroMediaPlayback::commandPlay(bool urgent)
{
    m_parts->monitor.commandPlay(urgent);
}

void LumaroMediaPlayback::commandPause()
{
    m_parts->monitor.commandPause();
}

void LumaroMediaPlayback::playFaster()
{
    m_parts->seeker.playFaster();
}

void LumaroMediaPlayback::playSlower()
{
    m_parts->seeker.playSlower();
}

void LumaroMediaPlayback::setRewind(int index)
{
    m_parts->seeker.setRewind(index);
}

void LumaroMediaPlayback::setFForward(int index)
{
    m_parts->seeker.setFForward(index);
}

void LumaroMediaPlayback::setScaleMode(int index)
{
    m_parts->modes.setScaleMode(index);
}

void LumaroMediaPlayback::setAudioLang(int index, bool byUser)
{
    m_parts->modes.setAudioLang(index, byUser);
}

int LumaroMediaPlayback::getAudioLangNdx() const
{
    return m_parts->context.audioLanguage();
}

void LumaroMediaPlayback::setSdMode(int mode, bool byUser)
{
    m_parts->modes.setSdMode(mode, byUser);
}

void LumaroMediaPlayback::onFullScreenRequest()
{
    m_parts->input.onFullScreenRequest();
}

void LumaroMediaPlayback::smoothResizeMediaContainer_(bool smooth)
{
    m_parts->view.video().smoothResizeMediaContainer_(smooth);
}

void LumaroMediaPlayback::setControlPanelOnTop(bool onTop)
{
    m_parts->view.video().setControlPanelOnTop(onTop);
}

double LumaroMediaPlayback::getVideoHeight() const
{
    return m_parts->view.video().videoSize().height();
}

void LumaroMediaPlayback::processPoster(const QString &address)
{
    m_parts->view.video().processPoster(address);
}

void LumaroMediaPlayback::removePoster()
{
    m_parts->view.video().removePoster();
}

// Handled by the modes and not by the bar, unlike the methods below, because a new bar also
// restarts the stream.
void LumaroMediaPlayback::refreshControlBar(bool restore)
{
    m_parts->modes.refreshControlBar(restore);
}

void LumaroMediaPlayback::showControlBar(bool show, bool pin)
{
    m_parts->view.bar().showControlBar(show, pin);
}

void LumaroMediaPlayback::setControlBarVisibility(bool visible, bool direct)
{
    m_parts->view.bar().setControlBarVisibility(visible, direct);
}

bool LumaroMediaPlayback::isControlBarVisible() const
{
    return m_parts->view.bar().isControlBarVisible();
}

int LumaroMediaPlayback::getControlBarHeight() const
{
    return m_parts->view.bar().barHeight();
}

void LumaroMediaPlayback::adjustForMobile()
{
    m_parts->view.bar().adjustForMobile();
}

void LumaroMediaPlayback::onInfoControl()
{
    m_parts->input.onInfoControl();
}

void LumaroMediaPlayback::showNowOn()
{
    m_parts->context.screens.showNowOn();
}

void LumaroMediaPlayback::onHelpScreenRequest()
{
    m_parts->context.screens.toggleHelpScreen();
}

void LumaroMediaPlayback::onChannelListScreenRequest()
{
    m_parts->context.screens.toggleChannelListScreen();
}

void LumaroMediaPlayback::setEpgFocus()
{
    m_parts->context.guide.setEpgFocus();
}

void LumaroMediaPlayback::setAutoClosePanelsOnPlaying(bool on)
{
    m_parts->modes.setAutoClosePanelsOnPlaying(on);
}

void LumaroMediaPlayback::onBookmarkRequest()
{
    m_parts->bookmarking.onBookmarkRequest();
}

void LumaroMediaPlayback::onPostToFbRequest()
{
    m_parts->bookmarking.onPostToFbRequest();
}

void LumaroMediaPlayback::onBookmarkSaved(const QString &guid)
{
    m_parts->bookmarking.onBookmarkSaved(guid);
}

// The page reaches this through the callback of the same name that addPageCallbacks() registers.
void LumaroMediaPlayback::onPostToFbResponse(int code, const Value &result, int flag)
{
    m_parts->bookmarking.onPostToFbResponse(code, result, flag);
}

} // namespace orvelin
