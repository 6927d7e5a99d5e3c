#pragma once

#include "platform/base/Timer.h"
#include "player/ChannelQueries.h"

#include <QPointer>

namespace orvelin {

class ChannelListScreen;
class ControlChannels;
class Guide;
class Layout;
class LocalSettings;
class PlaybackState;
class PlayerSettingsVO;
class UserInfoVO;
struct ChannelButton;
struct ChannelSelectedEvent;
struct CoreContext;

/// The channel list, what a channel's rights allow, and the player's questions about channels.
class ChannelCoordinator final : public QObject, public ChannelQueries
{
    Q_OBJECT

public:
    /// What it gives orders to.
    struct Parts
    {
        const CoreContext &core;
        Layout &layout;
        LocalSettings &localSettings;
        const PlaybackState &playerState;
        ControlChannels &channels;
        const PlayerSettingsVO &settings;
        const UserInfoVO &user;
    };

    explicit ChannelCoordinator(const Parts &parts);

    /// Brings the guide up on the channel that a run starts on: for a user who may watch, the one
    /// selected last or else the first that plays; for anyone else, the demonstration channel.
    void showStartChannel();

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

signals:
    /// The channel list has been put up as the first screen.
    void corePlayerLoaded();
    /// The channel list has been up for a moment.
    void channelListLoaded();
    /// The channel list has been made; the splash that covered it can go.
    void listCreated();
    /// The channel list is to be shown as a pop-up.
    void presentWanted(QWidget *popUp);
    void focusWanted();
    /// A load has begun: the programme's information is to be shown.
    void itemInfoDue();
    /// The time of a preview channel is up: playback is to stop.
    void previewEnded();

private:
    Guide *guide() const;
    /// The channel on which the list opens; -1 for the selected one.
    int channelForList() const;
    void createChannelList();
    void showChannelList();
    void onHideChannelList();
    void onEnabledChannelClick(const ChannelSelectedEvent &channel);
    void restartClickChannelLiveTimer();
    void onClickChannelLiveTimer();

    Parts m_parts;
    QPointer<ChannelListScreen> m_channelList;
    bool m_dimsStrongly = false;
    Timer m_previewTimer;
    Timer m_clickChannelLiveTimer;
    int m_clickChannelLiveTimerCount = 0;
};

} // namespace orvelin
