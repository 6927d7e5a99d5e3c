#pragma once

#include "platform/media/MediaError.h"
#include "player/CmdExecCln.h"
#include "player/PlayRequestVO.h"
#include "player/ResumeQuestion.h"

#include <optional>

namespace orvelin {

class PlayerParsVO;
class PlayerView;
class StreamAccess;

/// The road from the current request to a media element, and back to a stop. Every seek, change and
/// retry is a move of the request's start followed by one of the loads here.
class MediaLoader final : public QObject
{
    Q_OBJECT

public:
    /// What a move to before the programme's start does.
    enum class BeforeStart { KeepOffset, StartProgramme };

    MediaLoader(PlaybackContext &context, PlayerView &view, StreamAccess &streams);

    void setParameters(std::unique_ptr<PlayerParsVO> pars);

    /// Moves the request's start to the position reached plus `delta` seconds. While a stream is
    /// still loading there is no such position, and the start stays.
    void moveStart(double delta, BeforeStart rule = BeforeStart::KeepOffset);
    /// Loads again at the position reached.
    void onPlaybackRestart();
    /// Stops and loads again. Over HTTP one reload within half a second is enough.
    void onCustomLoadMedia();
    void loadMediaWithResourceCheck();
    /// A moment later, without a check of the servers.
    void loadSoon()
    {
        m_loadTimer.start();
        emit nothingLoadedChanged();
    }
    void loadMedia();
    /// The next load is a retry, which must not ask whether to resume.
    void setAutoRestartOnError(bool on) { m_autoRestartOnError = on; }

    /// Dropping the media also calls off a load that is on its way.
    void stopPlayback(bool showPanel, bool clearMedia = true);
    /// Whether playback has stopped with nothing loaded and no load on its way.
    bool hasNothingLoaded() const;
    /// The guide's programme at a second of the recording, a new request that the caller may change
    /// before it hands it to the current one; below 0 a copy of the current request. Where there is
    /// none, playback stops.
    std::shared_ptr<PlayRequestVO> getPlayReqByOffset(int second);

signals:
    void stopping();
    void loading();
    /// hasNothingLoaded() may have turned: a load is on its way, or a stop has left nothing.
    void nothingLoadedChanged();
    /// There is new media, or a reload has been passed over.
    void seekSettled();
    void mediaError(const orvelin::MediaError &error);
    void commResponse(const orvelin::CommResponseEvent &event);

private:
    void onLoadMedia();
    void onCustomLoadMediaTimer();
    bool askToResume();
    void watchFreeMemory();
    void onResourceTrackAlert();
    void setMedia(const QString &source);
    /// Clears what the bar and the guide show of the last programme, when another one loads.
    void showLoading();

    PlaybackContext &m_context;
    PlayerView &m_view;
    StreamAccess &m_streams;
    CmdExecCln m_commandSocket;
    ResumeQuestion m_resumeQuestion;
    Timer m_loadTimer;
    Timer m_reloadGuard;
    /// The programme that was loaded last.
    std::optional<PlayRequestVO> m_loaded;
    bool m_awaitingCheck = false;
    bool m_reloadPassedOver = false;
    bool m_autoRestartOnError = false;
};

} // namespace orvelin
