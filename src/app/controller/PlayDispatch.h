#pragma once

#include "player/GuideQueries.h"

#include <QObject>
#include <QPointer>

namespace orvelin {

class ControlChannels;
class Guide;
class Layout;
class PlaybackCommands;
class PlayerSettingsVO;
class UnlockChannel;
class UserInfoVO;
class VideoView;
struct CoreContext;

/// Turns the guide's playing item into a play request, behind the PIN if its channel is locked, and
/// passes the player's questions on to the guide.
class PlayDispatch final : public QObject, public GuideQueries
{
    Q_OBJECT

public:
    /// What it gives orders to.
    struct Parts
    {
        const CoreContext &core;
        Layout &layout;
        PlaybackCommands &playerCommands;
        VideoView &playerView;
        ControlChannels &channels;
        const PlayerSettingsVO &settings;
        const UserInfoVO &user;
    };

    explicit PlayDispatch(const Parts &parts);

    void onPlayItem();
    /// Stops, and keeps the guide from closing until something plays again.
    void stopPlayback();

    const PlayingItemVO *playingItem() const override;
    /// -1 without a guide. Nothing calls it.
    int getPlayingItemChannelID() const;
    std::optional<PlayRequestVO> indicatePlayingItem_(int second) override;
    int getCurrEpgDuration() const override;
    void syncPlayingItemWithEpg(int channelID) override;
    void playItemAgain() override;
    void saveBookmark(const BookmarkRequest &request) override;
    void setEpgFocus() override;
    bool epgTimeDeltaOn() const override;
    void setEpgTimeDeltaOn(bool on) override;
    void setShowStreamDelay() override;
    void showStreamDelay(double position, int bufferedSeconds, const QString &server) override;
    void clearStreamDelay() override;

signals:
    /// The PIN panel is to be shown as a pop-up.
    void presentWanted(QWidget *popUp);
    /// The panels are back after the PIN panel, and the screens are to fit them.
    void panelsShown();
    void focusWanted();
    /// The guide has been asked for the programme at a stream position.
    void playingItemIndicated();

private:
    void showUnlockPanel(int channelID);
    Guide *guide() const;

    Parts m_parts;
    QPointer<UnlockChannel> m_unlockChannelScreen;
};

} // namespace orvelin
