#pragma once

#include "player/GuideQueries.h"

#include <QObject>
#include <QPointer>

namespace orvelin {

class MirnakMenu;
class UnlockChannel;

/// Turns the guide's playing item into a play request, behind the PIN if its channel is locked, and
/// passes the player's questions on to the guide.
class PlayDispatch final : public QObject, public GuideQueries
{
public:
    explicit PlayDispatch(MirnakMenu &menu);

    void onPlayItem();
    /// Stops, and keeps the guide from closing until something plays again.
    void stopPlayback();

    const PlayingItemVO *playingItem() const override;
    /// -1 without a guide. Nothing calls it.
    int getPlayingItemChannelID() const;
    std::optional<PlayRequestVO> indicatePlayingItem_(int second) override;
    int getCurrEpgDuration() const override;
    void syncPlayingItemWithEpg(int channelID) override;
    void saveBookmark(const BookmarkRequest &request) override;
    void setEpgFocus() override;
    bool epgTimeDeltaOn() const override;
    void setEpgTimeDeltaOn(bool on) override;
    void setShowStreamDelay(bool show) override;
    void showStreamDelay(double position, int bufferedSeconds, const QString &server) override;

    /// The time-shift switch that a guide panel made later starts with.
    bool rememberedTimeDeltaOn() const { return m_epgTimeDeltaOn; }

private:
    void showUnlockPanel(int channelID);

    MirnakMenu &m_menu;
    QPointer<UnlockChannel> m_unlockChannelScreen;
    bool m_epgTimeDeltaOn = false;
};

} // namespace orvelin
