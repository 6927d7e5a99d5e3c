/*
 * Turns a playback failure into a message in place of the video and a call to the hosting page.
 * Player errors arrive at once and uncaught ones after a delay; both end in onMediaError(), which
 * shuts out later player errors.
 */
#include "player/MediaErrorHandler.h"

#include "platform/host/ScriptBridge.h"
#include "platform/media/ErrorDisplay.h"
#include "platform/media/MediaElement.h"
#include "player/PlaybackContext.h"
#include "player/PlayerTrace.h"
#include "player/PlayerView.h"

namespace orvelin {

namespace {

constexpr auto kUncaughtErrorDelay = 3s;
constexpr int kOldestGoodRuntime = 101;
constexpr auto kUpgradeNotice = "This content needs the latest version of the runtime. "
                                "Please upgrade and try again."_L1;

} // namespace

MediaErrorHandler::MediaErrorHandler(PlaybackContext &context, PlayerView &view)
    : m_context(context)
    , m_view(view)
{}

void MediaErrorHandler::onPlayerError(const MediaError &error)
{
    if (m_listensToPlayer)
        onMediaError(error);
}

void MediaErrorHandler::onUncaughtError(const QString &text)
{
    // The text is captured by value, since the caller's string may be gone when the timer fires.
    Timer::singleShot(kUncaughtErrorDelay, this, [this, text] {
        onMediaError({MediaError::Unknown, text, {}});
    });
}

void MediaErrorHandler::onMediaError(const MediaError &error)
{
    // Not the message: it may quote an address, and addresses carry the session.
    qCInfo(lcPlayer) << "Media error" << int(error.errorID);
    // Cleared before the media is removed, so that an error raised by the removal is dropped in
    // onPlayerError().
    m_listensToPlayer = false;
    m_context.player.setMedia(nullptr);
    m_view.showError(describe(error));
    if (ScriptBridge *page = m_context.core.host.scriptBridge()) {
        page->call(u"onMediaPlaybackError"_s,
                   {ScriptBridge::objectId(), int(error.errorID), error.message, error.detail});
    }
    emit reported(error);
}

QString MediaErrorHandler::describe(const MediaError &error) const
{
    // Version 100 counts as outdated, 101 does not. An outdated runtime shows the notice alone, or
    // after the technical text when verbose is set.
    const bool outdated = m_context.settings().flashVersionNum_() < kOldestGoodRuntime;
    if (!m_context.configuration.verbose)
        return outdated ? QString(kUpgradeNotice) : ErrorDisplay::translate(error);
    const QString technical = error.message + u'\n' + error.detail;
    return outdated ? technical + "\n\n"_L1 + kUpgradeNotice : technical;
}

} // namespace orvelin
