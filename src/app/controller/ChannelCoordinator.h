#pragma once

#include "platform/base/Timer.h"
#include "player/ChannelQueries.h"

#include <QPointer>

namespace orvelin {

class ChannelListScreen;
class MirnakMenu;
struct ChannelButton;
struct ChannelSelectedEvent;

/// The channel list, what a channel's rights allow, and the player's questions about channels.
class ChannelCoordinator final : public QObject, public ChannelQueries
{
public:
    explicit ChannelCoordinator(MirnakMenu &menu);

    /// The list while it is on screen, else null.
    ChannelListScreen *visibleList() const;
    /// The list is made behind a splash when it is first asked for, and then kept.
    void toggleChannelListScreen();
    /// Shows an open list the channels and the selection as they are now.
    void refreshChannelList();
    /// For a list that opens over a screen with nothing playing.
    void setChannelListModalTransparency();

    QString getDisabledChannelInfoMsg(bool isDemoReg) const;
    void disabledChannelClicked(const ChannelButton &channel);
    /// Steps, and plays the channel reached once the steps pause.
    void showNextChannelLive(bool up);

    int getSelectedChannelID() const override;
    /// Whether the channel bar shows the channel as one to be watched; false without a bar.
    /// Nothing calls it.
    bool isChannelActive_(int channelID) const;
    int getAudioLangCount() const override;
    QStringList getChannelAudioList(int channelID) const override;
    void updateAudLangSelection(int channelID) override;
    void onCheckChannelStatus() override;
    std::optional<Partners> flipPlayingItemChannel(const PlayRequestVO &request) override;

private:
    /// The channel on which the list opens; -1 for the selected one.
    int channelForList() const;
    void createChannelList();
    void showChannelList();
    void onHideChannelList();
    void onEnabledChannelClick(const ChannelSelectedEvent &channel);
    void restartClickChannelLiveTimer();
    void onClickChannelLiveTimer();

    MirnakMenu &m_menu;
    QPointer<ChannelListScreen> m_channelList;
    bool m_dimsStrongly = false;
    Timer m_previewTimer;
    Timer m_clickChannelLiveTimer;
    int m_clickChannelLiveTimerCount = 0;
};

} // namespace orvelin
