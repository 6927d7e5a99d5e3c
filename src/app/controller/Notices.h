#pragma once

#include "app/commands/UserCommand.h"
#include "notices/DocumentLoader.h"
#include "platform/base/Timer.h"

#include <functional>
#include <optional>

namespace orvelin {

class Layout;
class LocalSettings;
class PlayDispatch;
class PlayerSettingsVO;
class UserPanelOwner;
class UserInfoVO;
struct CoreContext;
struct PageBookmark;

/// The windows that tell the user something, and what follows from their answers.
class Notices final : public QObject
{
    Q_OBJECT

public:
    /// What it gives orders to, and the bookmark of the page, which changes the notice's button.
    struct Parts
    {
        const CoreContext &core;
        const PlayerSettingsVO &settings;
        const UserInfoVO &user;
        Layout &layout;
        LocalSettings &localSettings;
        PlayDispatch &playback;
        UserPanelOwner &userPanel;
        const PageBookmark &bookmark;
    };

    explicit Notices(const Parts &parts);

    /// The subscription notice, which cannot be dismissed.
    void showMessage(const QString &message);
    /// Tells a user without a subscription how long they may watch. Without `showNotice`, a
    /// registered user's time is up and the program restarts instead.
    void showDemoUserMsg(bool showNotice = true);
    bool hasShownDemoNotice() const { return m_demoUserMsgVisible; }

    void showPlayerMessage(const QString &message, std::function<void()> onClose);

signals:
    /// The player is to restart, for the user's answer or for a registered user whose time is up.
    void restartWanted();
    /// The user has chosen to log out.
    void logoutWanted();
    /// The subscription notice has been closed: the start-up goes on.
    void noticeClosed();
    /// The user has asked to log in, or to register.
    void loginWanted(bool registration);
    /// The demo notice is up: the start-up ends without a first screen, and takes keys after
    /// `keysAfter`.
    void demoNoticeShown(Timer::Duration keysAfter);
    /// What the user has chosen to see first is to open.
    void commandWanted(const orvelin::CommandCall &call);

private:
    QString demoMessage() const;
    void completeDemoNotice();
    void onSubscribeMsgHandler();

    Parts m_parts;
    bool m_demoUserMsgVisible = false;
    DocumentLoader m_demoMsgLoader;
    /// Empty while it is on its way; nothing before it has been asked for.
    std::optional<QString> m_demoDocument;
};

} // namespace orvelin
