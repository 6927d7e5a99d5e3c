#pragma once

#include "platform/media/ChromeAssets.h"
#include "platform/media/MediaElement.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/PlayerConfiguration.h"
#include "platform/net/HttpLoader.h"
#include "player/LastItems.h"
#include "player/PlaybackCommands.h"
#include "player/PlaybackState.h"
#include "player/PlaybackStatus.h"
#include "player/PlayerController.h"
#include "player/PlayerRequests.h"
#include "player/PlayerSetup.h"
#include "player/VideoView.h"

#include <QWidget>

#include <memory>

namespace orvelin {

class PlayerParsVO;
struct CoreContext;
struct QivStreamResource;

/// The player shell: plays requests from the stream servers and shows the video with its control
/// bar. It is the stage's content. Outside the player, each user takes the roles that it uses:
/// PlaybackCommands, VideoView, PlaybackState, PlayerRequests and PlayerSetup; only the
/// application and the main controller hold the shell itself.
///
/// Call initialize() and setJexMenu() before anything else. The core services and the controller
/// must stay for as long as the event loop runs; the media player must outlive the shell.
class LumaroMediaPlayback final : public QWidget,
                                  public PlaybackCommands,
                                  public VideoView,
                                  public PlaybackState,
                                  public PlayerRequests,
                                  public PlayerSetup
{
    Q_OBJECT

public:
    LumaroMediaPlayback(const CoreContext &core, MediaPlayer &player, QWidget *parent = nullptr);
    ~LumaroMediaPlayback() override;

    /// Takes the chrome's configuration, and builds the view on a later turn of the event loop.
    /// When the shell is put on the stage of a hosting page, it does so again with the page's
    /// arguments.
    void initialize(const ValueRecord &parameters = {});
    /// Once. Restores the resume list and the remembered choices.
    void setJexMenu(const PlayerController &controller);
    void saveMiscInfo();
    /// To be called every second.
    void onMasterTimer();
    void onIdleKeepAwake();
    void onIdleNormal();

    // The session and the settings
    void setParameters(std::unique_ptr<PlayerParsVO> pars) override;
    void setServerTimeDelta(qint64 delta) override;
    void setHardwareDecoding(bool on) override;
    void setAutoClosePanelsOnPlaying(bool on) override;
    void onCleanUp() override;

    // What plays
    const PlaybackStatus &playbackStatus() const override { return m_status; }
    const LastItems &lastItems() const override { return m_lastItems; }
    /// Null without media.
    MediaElement *getPlayTrait() const { return m_player.media(); }
    const QivStreamResource &streamResource() const override;
    bool useQivStreamProtocol() const override;
    QString getServerInUse() const override;
    int getAddrInUseNdx() const override;
    int getAudioLangNdx() const override;
    bool hasNothingLoaded() const override;
    void onNothingLoadedChanged(QObject *receiver, std::function<void()> changed) const override;

    // Playing
    void playResource(const PlayRequestVO &request) override;
    void loadMedia();
    void stopPlayback(bool showPanel, bool clearMedia = true) override;
    void togglePlayerPause() override;
    bool pausePlaying() override;
    void restartStream(bool restart) override;
    /// The request for the programme at a second of the recording; below 0 the current request.
    std::optional<PlayRequestVO> getPlayReqByOffset(int second);
    void commandPlay(bool urgent);
    void commandPause();
    std::optional<bool> toggleSourceServerPin() override;

    // Seeking. A held key goes through FastForwardHelper.
    void jumpPlaybackByKey(int kind, int minutes = 0, bool showOverlay = false) override;
    void playFaster() override;
    void playSlower() override;
    void setRewind(int index);
    void setFForward(int index);

    // Picture and sound
    void setScaleMode(int index = 0) override;
    void setAudioLang(int index, bool byUser) override;
    void setSdMode(int mode, bool byUser) override;

    // The video area
    void onFullScreenRequest() override;
    void smoothResizeMediaContainer_(bool smooth = false) override;
    void setFullScreenSourceRect(bool on) override;
    void setControlPanelOnTop(bool onTop) override;
    double getVideoHeight() const override;
    void processPoster(const QString &address) override;
    void removePoster();
    QWidget &focusHolder() override { return *this; }

    // The control bar. A new bar restarts the stream.
    void refreshControlBar(bool restore = false) override;
    void showControlBar(bool show = true, bool pin = false) override;
    void setControlBarVisibility(bool visible, bool direct = false) override;
    bool isControlBarVisible() const override;
    int getControlBarHeight() const override;
    void adjustForMobile() override;
    QIcon getJumDisplayObject(int index) const override;

    // Panels and windows
    void onInfoControl() override;
    void infoControlClose() override;
    void showNowOn() override;
    void onHelpScreenRequest() override;
    void onChannelListScreenRequest() override;
    void setEpgFocus();
    void onBookmarkRequest() override;
    void onPostToFbRequest() override;
    void onBookmarkSaved(const QString &guid) override;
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
