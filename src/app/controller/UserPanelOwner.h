#pragma once

#include "userpanel/UserPanelController.h"

#include <QObject>
#include <QPointer>

namespace orvelin {

class ControlChannels;
class LocalSettings;
class PlaybackCommands;
class PlaybackState;
class PlayerSettingsVO;
class UserInfoVO;
class UserPanel;
struct CoreContext;

/// Opens the user panel and closes it, answers what its tabs ask, and passes on what they report.
/// There is one panel at a time; the stage holds it, and this only watches it.
class UserPanelOwner final : public QObject, private UserPanelController
{
    Q_OBJECT

public:
    /// What it gives orders to.
    struct Parts
    {
        const CoreContext &core;
        PlaybackCommands &playerCommands;
        const PlaybackState &playerState;
        const PlayerSettingsVO &settings;
        UserInfoVO &user;
        ControlChannels &channels;
        LocalSettings &localSettings;
    };

    explicit UserPanelOwner(const Parts &parts);

    /// Opens the user panel on this tab, or closes it if it is open. A user without a subscription
    /// is shown the subscription tab.
    void showUserPanel(int tab);
    /// The same a moment later, clear of the key or click that asked for it.
    void showUserPanelTab(int tab);
    /// Closes the panel at once, with the splash that it may have left.
    void removeUserPanel();
    bool isUserPanelVisible() const;

signals:
    /// The panel has restarted the service or taken a payment: the player is to restart.
    void restartWanted();
    /// The user has logged out in the panel.
    void logoutWanted();
    /// A tab has asked to drop the media, or a user without a subscription opens the panel.
    void stopPlaybackDue();
    /// The panel has read the local settings again; its tab is to have the focus back.
    void settingsReloaded();
    /// A subscriber has closed the panel: the window below is to have the focus.
    void focusWanted();
    /// A user without a subscription has closed the panel: the demo notice is to show.
    void demoNoticeDue();

private:
    const QivStreamResource &getResource() const override;
    void stopPlayback() override;
    double getControlBarScaleFactor() const override;
    void onPinChanged(const QString &pin) override;

    void createUserPanel(int tab);
    void openUserPanel(int tab);
    void onUserPanelClose();
    /// After a save that changed how the stream is fetched: the settings are read and put in force
    /// again, and what was playing plays on.
    void restartStream();

    Parts m_parts;
    QPointer<UserPanel> m_userPanel;
};

} // namespace orvelin
