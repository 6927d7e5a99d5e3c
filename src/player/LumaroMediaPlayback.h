#pragma once

#include "platform/media/ChromeAssets.h"
#include "platform/media/MediaElement.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/PlayerConfiguration.h"
#include "platform/net/HttpLoader.h"
#include "player/LastItems.h"
#include "player/PlaybackStatus.h"
#include "player/PlayerController.h"

#include <QWidget>

#include <memory>

namespace orvelin {

class PlayerParsVO;
struct CoreContext;
struct QivStreamResource;

/// The player shell: plays requests from the stream servers and shows the video with its control
/// bar. It is the stage's content.
///
/// Call initialize() and setJexMenu() before anything else. The core services and the controller
/// must stay for as long as the event loop runs; the media player must outlive the shell.
class LumaroMediaPlayback final : public QWidget
{
    Q_OBJECT

public:
    /// How long the event loop should go on after onCleanUp().
    static constexpr auto kGoodbyeTime = 200ms;

    LumaroMediaPlayback(const CoreContext &core, MediaPlayer &player, QWidget *parent = nullptr);
    ~LumaroMediaPlayback() override;

    /// Takes the chrome's configuration, and builds the view on a later turn of the event loop.
    /// When the shell is put on the stage of a hosting page, it does so again with the page's
    /// arguments.
    void initialize(const ValueRecord &parameters = {});
    /// Once. Restores the resume list and the remembered choices.
    void setJexMenu(const PlayerController &controller);
    /// After each login and each change of the playback settings.
    void setParameters(std::unique_ptr<PlayerParsVO> pars);
    /// Ends the session: stops, saves and says goodbye to the servers. The goodbyes leave only if
    /// the event loop runs a moment longer.
    void onCleanUp();
    void saveMiscInfo();
    /// To be called every second.
    void onMasterTimer();
    void onIdleKeepAwake();
    void onIdleNormal();

    const PlaybackStatus &playbackStatus() const { return m_status; }
    const LastItems &lastItems() const { return m_lastItems; }
    /// Null without media.
    MediaElement *getPlayTrait() const { return m_player.media(); }
    /// Keeps the values of the last load over the own protocol.
    const QivStreamResource &streamResource() const;
    bool useQivStreamProtocol() const;
    QString getServerInUse() const;
    /// 0 main, 1 alternative, 2 supplementary; -1 without a stream of the own protocol.
    int getAddrInUseNdx() const;

    // Playing
    void playResource(const PlayRequestVO &request);
    void loadMedia();
    /// Does nothing before the first setParameters().
    void stopPlayback(bool showPanel, bool clearMedia = true);
    /// Whether playback has stopped with nothing loaded and no load on its way.
    bool hasNothingLoaded() const;
    void togglePlayerPause();
    /// Pauses media that plays, and answers whether it did play.
    bool pausePlaying();
    /// With true, loads again shortly, a few seconds before the position reached.
    void restartStream(bool restart);
    /// The request for the programme at a second of the recording; below 0 the current request.
    std::optional<PlayRequestVO> getPlayReqByOffset(int second);
    void commandPlay(bool urgent);
    void commandPause();
    /// The difference of the service's clock to this one, for the next loads.
    void setServerTimeDelta(qint64 delta);
    /// Pins the stream to its source server or lets it go again, where the stream can. Answers
    /// whether it is pinned now.
    std::optional<bool> toggleSourceServerPin();
    void setHardwareDecoding(bool on);

    // Seeking. A held key goes through FastForwardHelper.
    /// `kind` is a `JUMP_` value; `minutes`, signed, belongs to the custom one.
    void jumpPlaybackByKey(int kind, int minutes = 0, bool showOverlay = false);
    void playFaster();
    void playSlower();
    void setRewind(int index);
    void setFForward(int index);

    // Picture and sound. An index of 0 steps to the next choice.
    void setScaleMode(int index = 0);
    void setAudioLang(int index, bool byUser);
    int getAudioLangNdx() const;
    /// Below 0 moves to the channel's partner in the other quality.
    void setSdMode(int mode, bool byUser);

    // The video area
    void onFullScreenRequest();
    /// Fits the video to the panels a moment later; with `smooth` it glides there.
    void smoothResizeMediaContainer_(bool smooth = false);
    /// In full screen, the video is shown from the screen's own source rectangle.
    void setFullScreenSourceRect(bool on);
    void setControlPanelOnTop(bool onTop);
    double getVideoHeight() const;
    void processPoster(const QString &address);
    void removePoster();

    // The control bar
    /// Takes the kind that the settings ask for, or with `restore` builds the same kind anew. A new
    /// bar restarts the stream.
    void refreshControlBar(bool restore = false);
    /// With `pin`, showing holds the bar and hiding only lets it go again.
    void showControlBar(bool show = true, bool pin = false);
    /// Allows or forbids auto-hide; `direct` also shows or hides the bar.
    void setControlBarVisibility(bool visible, bool direct = false);
    bool isControlBarVisible() const;
    int getControlBarHeight() const;
    void adjustForMobile();
    /// The large pictures: 0 to 3 the jumps from far back to far forward, 4 play, 5 pause and
    /// 6 information. Null for any other index.
    QIcon getJumDisplayObject(int index) const;

    // Panels and windows
    void onInfoControl();
    void infoControlClose();
    void showNowOn();
    void onHelpScreenRequest();
    void onChannelListScreenRequest();
    void setEpgFocus();
    void setAutoClosePanelsOnPlaying(bool on);
    void onBookmarkRequest();
    void onPostToFbRequest();
    void onBookmarkSaved(const QString &guid);
    void onPostToFbResponse(int code, const Value &result, int flag = 0);

signals:
    /// hasNothingLoaded() may have turned.
    void nothingLoadedChanged();

protected:
    bool event(QEvent *event) override;

private:
    struct Parts;

    void addPageCallbacks();
    void onChromeProviderComplete();
    void saveAll();

    const CoreContext &m_core;
    PlayerConfiguration m_configuration;
    ChromeAssets m_assets;
    HttpLoader m_skinLoader;
    Timer m_chromeTimer;
    bool m_chromeLoaded = false;
    bool m_onStage = false;
    PlaybackStatus m_status;
    LastItems m_lastItems;
    MediaPlayer &m_player;
    std::unique_ptr<Parts> m_parts;
};

} // namespace orvelin
