#pragma once

#include "platform/base/Value.h"
#include "platform/media/MediaStates.h"

#include <QObject>

#include <functional>

namespace orvelin {

class ControlBarHost;
class MediaLoader;
class StreamAccess;
class Watchdogs;
struct CommResponseEvent;
class PlaybackContext;
struct QivProtoChangedEvent;
struct QivStreamEvent;
struct StatusRule;

/// Listens to the player, the stream and the command socket, and decides what the servers are told,
/// when another is tried and what the user gets to read.
class SessionMonitor final : public QObject
{
    Q_OBJECT

public:
    SessionMonitor(PlaybackContext &context, MediaLoader &loader, StreamAccess &streams,
                   Watchdogs &watchdogs, ControlBarHost &bar);

    void commandPlay(bool urgent);
    void commandPause();

signals:
    void playbackRuns();
    /// By a pause or an error.
    void playbackHalted();
    /// A good moment for saving what is to be remembered.
    void paused();

private:
    void commandGetFirstSeqNdx();
    void commandChallResp_(qint32 challenge);

    void onPlayerStateChangeForControl(MediaPlayerState state);
    void onReady();
    void onPlaying();
    void onPaused();
    void onPlaybackError();
    void onProgramError();
    void onHlsPlayState(PlayState state);

    void ns_onMetaData(const Value &record);
    void ns_onCaption(const Value &record);
    void onQivProtoChanged(const QivProtoChangedEvent &event);
    void onQivStreamStatus(const QivStreamEvent &event);
    void onCommResponse(const CommResponseEvent &event);
    void onGetClientStatus(const QString &response);

    void apply(const StatusRule &rule);
    void showNotice(const StatusRule &rule);
    void onStatusEOS();
    void onStatusBadToken();
    void onStreamGaveUpOnToken();
    void onBadTokenRestart();
    void onDemoEnd();
    void showAlertDialog(int style, const QString &text, std::function<void()> onClose = {});

    PlaybackContext &m_context;
    MediaLoader &m_loader;
    StreamAccess &m_streams;
    Watchdogs &m_watchdogs;
    ControlBarHost &m_bar;
    bool m_onProgramErrorAlertOpened = false;
    bool m_restartAfterPause = false;
    /// Loads since the last playing state that a refused token has stopped.
    int m_badTokenStops = 0;
};

} // namespace orvelin
