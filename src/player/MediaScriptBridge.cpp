/*
 * Lets scripts of the hosting page drive a media player and hear back from it. The constructor
 * registers callbacks that become direct player calls, and connects the player's signals to one
 * function that calls the page. Orders and queries run at once, while state, time and completion
 * events pass through the event loop first. The callbacks hold the player by reference, so it must
 * live as long as the page can call them.
 */
#include "player/MediaScriptBridge.h"

#include "platform/host/ScriptBridge.h"
#include "platform/media/MediaError.h"
#include "platform/media/MediaPlayer.h"

namespace orvelin {

namespace {

// These words reach the page both as the answer to getState and as the value of stateChange, so
// the two must agree. Uninitialized leaves the switch and shares the last return with a value
// outside the list.
const char *stateName(MediaPlayerState state)
{
    switch (state) {
    case MediaPlayerState::Uninitialized:
        break;
    case MediaPlayerState::Loading:
        return "loading";
    case MediaPlayerState::Ready:
        return "ready";
    case MediaPlayerState::Buffering:
        return "buffering";
    case MediaPlayerState::Playing:
        return "playing";
    case MediaPlayerState::Paused:
        return "paused";
    case MediaPlayerState::Stopped:
        return "stopped";
    case MediaPlayerState::PlaybackError:
        return "playbackError";
    }
    return "uninitialized";
}

} // namespace

MediaScriptBridge::MediaScriptBridge(ScriptBridge &page, MediaPlayer &player, QString callbackName)
    : m_page(page)
    , m_callbackName(std::move(callbackName))
{
    // An order gets only the first argument of the page's call and answers an empty Value.
    const auto addOrder = [&](const char *name, std::function<void(const Value &)> order) {
        page.addCallback(QLatin1String(name), this,
                         [order = std::move(order)](const ValueList &arguments) {
                             order(arguments.value(0));
                             return Value();
                         });
    };
    const auto addQuery = [&](const char *name, std::function<Value()> query) {
        page.addCallback(QLatin1String(name), this,
                         [query = std::move(query)](const ValueList &) { return query(); });
    };

    addOrder("playMedia", [&player](const Value &) { player.play(); });
    addOrder("pauseMedia", [&player](const Value &) { player.pause(); });
    addOrder("stopMedia", [&player](const Value &) { player.stop(); });
    addOrder("setVolume", [&player](const Value &volume) { player.setVolume(volume.toNumber()); });
    addOrder("setMuted", [&player](const Value &muted) { player.setMuted(muted.toBool()); });
    addQuery("getState", [&player] { return stateName(player.state()); });
    addQuery("getCurrentTime", [&player] { return player.currentTime(); });
    addQuery("getDuration", [&player] { return player.duration(); });
    addQuery("getVolume", [&player] { return player.volume(); });
    addQuery("getMuted", [&player] { return player.isMuted(); });

    // Queued, so that the page's orders never arrive in the middle of a change.
    connect(
        &player, &MediaPlayer::stateChanged, this,
        [this](MediaPlayerState state) { notify(u"stateChange"_s, stateName(state)); },
        Qt::QueuedConnection);
    connect(
        &player, &MediaPlayer::currentTimeChanged, this,
        [this](double seconds) { notify(u"timeChange"_s, seconds); }, Qt::QueuedConnection);
    connect(
        &player, &MediaPlayer::completed, this, [this] { notify(u"complete"_s); },
        Qt::QueuedConnection);
    // Comes last, so that a page which reacts to it finds the callbacks registered. It is a direct
    // call from within the constructor, not a queued one.
    notify(u"ready"_s);
}

void MediaScriptBridge::reportError(const MediaError &error)
{
    // The three travel as one list, in this order, because an event carries a single value.
    notify(u"error"_s, ValueList{int(error.errorID), error.message, error.detail});
}

void MediaScriptBridge::notify(const QString &event, const Value &value)
{
    m_page.call(m_callbackName, {ScriptBridge::objectId(), event, value});
}

} // namespace orvelin
