#pragma once

#include "core/CoreContext.h"
#include "core/PlayerSettingsVO.h"
#include "platform/base/LaterPtr.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/PlayerConfiguration.h"
#include "player/ActionTracker.h"
#include "player/CurrentRequest.h"
#include "player/LastItems.h"
#include "player/PlaybackStatus.h"
#include "player/PlayerController.h"
#include "player/PlayerParsVO.h"

#include <memory>

namespace orvelin {

class QivStreamNetStream;

/// What the parts of the player shell have in common. It outlives them all, and it knows none of
/// them: each is handed the few others that it gives orders to.
class PlaybackContext final : public PlayerController
{
public:
    PlaybackContext(const PlayerController &controller, const CoreContext &core,
                    PlayerConfiguration &configuration, MediaPlayer &player, PlaybackStatus &status,
                    LastItems &lastItems);
    Q_DISABLE_COPY_MOVE(PlaybackContext)

    PlayerSettingsVO &settings() const { return session.playerSettings(); }
    bool inBrowser() const;
    bool inTouchMode() const { return settings().mobileMode_ == 1; }
    /// The delivery in force; progressive HTTP is neither.
    bool usesOwnProtocol() const { return settings().useQivStreamProtocol_F(); }
    bool usesHls() const { return !usesOwnProtocol() && settings().UseHlsProtocol(); }

    /// Null unless a stream of the own protocol is loaded.
    QivStreamNetStream *ownStream() const;

    CurrentRequest &request() { return m_request; }
    const CurrentRequest &request() const { return m_request; }

    /// Null until a login has handed its parameters over.
    PlayerParsVO *parameters() const { return m_pars.get(); }
    /// Takes over the parameters of a login, and clears the old ones. Tracking starts anew for
    /// another user or user mode; `serverInUse` names the server that the tracking reports to.
    PlayerParsVO &takeParameters(std::unique_ptr<PlayerParsVO> pars,
                                 std::function<QString()> serverInUse);

    int audioLanguage() const { return m_audioLanguage; }
    void setAudioLanguage(int index) { m_audioLanguage = index; }

    /// Reports an action at the position reached, or else at the one asked for.
    void report(const QString &action) const;
    /// Reports that playback has gone on into the programme of the current request.
    void reportItemChange() const;
    /// Sends the command to the server in use, once there is a session.
    void sendCommand(const QString &command, bool urgent = false) const;

    /// Shows a window as a modal pop-up, which then owns it.
    template <typename Window, typename Fill>
    Window *open(std::unique_ptr<Window> window, Fill fill) const
    {
        Window *shown = window.release();
        present(shown, [&] { fill(*shown); });
        return shown;
    }
    void present(JexTitleWindow *window, const std::function<void()> &fill) const;

    const CoreContext &core;
    PlayerConfiguration &configuration;
    MediaPlayer &player;
    PlaybackStatus &status;
    LastItems &lastItems;

private:
    /// Any call to the controller may replace it.
    CurrentRequest m_request;
    LaterPtr<PlayerParsVO> m_pars = nullptr;
    /// Null until a login has handed its parameters over.
    std::unique_ptr<ActionTracker> m_tracker = nullptr;
    int m_audioLanguage = GlobalConsts::AUDIOLANG_1_NDX;
};

} // namespace orvelin
