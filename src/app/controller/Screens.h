#pragma once

#include "platform/ui/Key.h"
#include "userpanel/UserPanelController.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace orvelin {

class ChannelCoordinator;
class ControlChannels;
class Guide;
class Help;
class KeyEvent;
class Layout;
class LocalSettings;
class PlayDispatch;
class PlaybackCommands;
class PlaybackState;
class PlayerRequests;
class PlayerSettingsVO;
class UserInfoVO;
class UserPanel;
struct CoreContext;

/// Opens the windows that both layouts share, lays everything out after a resize, and decides who
/// has the focus and the keys.
class Screens final : public QObject, private UserPanelController
{
    Q_OBJECT

public:
    /// What it gives orders to.
    struct Parts
    {
        const CoreContext &core;
        PlaybackCommands &playerCommands;
        const PlaybackState &playerState;
        PlayerRequests &playerRequests;
        const PlayerSettingsVO &settings;
        UserInfoVO &user;
        ControlChannels &channels;
        Layout &layout;
        LocalSettings &localSettings;
        const ChannelCoordinator &channelList;
        PlayDispatch &playback;
    };

    explicit Screens(const Parts &parts);

    /// With the spinner and without a text.
    void showSplash();
    /// The progress bar too.
    void hideSplash();
    /// Centres a pop-up, brings it to the front and gives it the focus.
    void present(QWidget *popUp);

    /// Opens the user panel on this tab, or closes it if it is open.
    void showUserPanel(int tab);
    /// The same a moment later, clear of the key or click that asked for it.
    void showUserPanelTab(int tab);
    void removeUserPanel();
    void refocusUserPanel();
    bool isUserPanelVisible() const;

    void toggleHelpScreen();

    void toggleChannelForm();
    /// Shows the web layout's channel bar with its guide panel, or hides them, in place of the busy
    /// splash. Nothing calls them at present.
    void showEPG();
    void hideEPG();
    /// Does nothing if the guide is on screen.
    void showGuide();
    /// Shows the guide and goes to one of its areas.
    void openGuideAt(void (Guide::*area)());
    void epgBufferSeqsClick();

    void resizeComponents();

    /// Gives the focus to the screen on top.
    void setFocus();
    /// Whether a window takes the keys: the top-most modal pop-up other than the busy overlays and
    /// the guide. It changes nothing.
    bool isPopupVisible() const;
    /// Gives the window that takes the keys the focus, where it lacks it; a channel list or the
    /// control menu that gains the focus so also gets the press of `key`. Answers whether there
    /// was such a window.
    bool giveKeysToWindow(Key key = Key::None);
    /// Gives the focus to the login window, a channel list, the user panel's tab or the control
    /// menu, the first of them that is on screen, and a list or the menu also the press of `key`.
    /// True for all but the user panel. Nothing calls it.
    bool isMenuOrChanListVisible(Key key = Key::None);
    /// Whether the full-screen guide is on screen; if so it is given the focus and `event` again.
    /// Nothing calls it.
    bool isComboEPGVisible(const KeyEvent &event);
    /// The pop-up on top, if it is of a kind that the Back key closes.
    QWidget *windowClosedByBack() const;

    /// On top of the stage's own scale: 1, or larger for touch on a device.
    double controlBarScaleFactor() const;

signals:
    /// The user panel has restarted the service or taken a payment: the player is to restart.
    void restartWanted();
    /// The user has logged out in the user panel.
    void logoutWanted();
    /// A user without a subscription has closed the user panel: the demo notice is to show.
    void demoNoticeDue();
    /// The screens have moved: the captions are to follow, at once or after the layout settles.
    void captionsRelayoutDue(bool delayed);

private:
    const QivStreamResource &getResource() const override;
    void stopPlayback() override;
    double getControlBarScaleFactor() const override;
    void onPinChanged(const QString &pin) override;

    void createUserPanel(int tab);
    void openUserPanel(int tab);
    void onUserPanelClose();
    void onCloseHelpScreen();
    /// The top-most modal pop-up, not counting the busy overlays and the full-screen guide.
    QWidget *topWindow() const;
    /// The window of this class while it is on screen, else null.
    template <typename Window>
    Window *shownWindow() const;

    Parts m_parts;
    QPointer<UserPanel> m_userPanel;
    QPointer<Help> m_helpScreen;
};

} // namespace orvelin
