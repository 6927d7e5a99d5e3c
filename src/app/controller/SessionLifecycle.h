#pragma once

#include "app/controller/RunRecords.h"
#include "core/ServiceClient.h"
#include "platform/base/Timer.h"
#include "player/SessionControl.h"

#include <QHash>

namespace orvelin {

class Layout;
class Screens;

/// The login's session with the service, and every way in which a run ends: logout, restart, exit
/// and update. Once a restart or an exit is under way, asking for another does nothing. What the
/// player asks of it that another part does, storing a transport and the end of a viewing time, it
/// passes on by its signals.
class SessionLifecycle final : public QObject, public SessionControl
{
    Q_OBJECT

public:
    /// What it gives orders to.
    struct Parts
    {
        RunRecords run;
        Layout &layout;
        Screens &screens;
    };

    /// Makes the installation's device cookie if there is none yet.
    explicit SessionLifecycle(const Parts &parts);

    /// Empty before a login.
    QString sessionID() const { return m_sessionID; }
    /// Also keeps it for the next login.
    void saveSessioID(const QString &sessionID);
    void requestServerLabels();

    void logoutAndRestartAlert();
    /// A restart in a page, the end of the program on a device.
    void closePlayer();
    void terminatePlayer();
    /// Opens the updater for the package that the service has named.
    void startPlayerUpdater();
    /// Says that the service cannot be reached, and then closes the player.
    void failWithConnectionError(QAnyStringView site);

    PlayerSettingsVO &playerSettings() override;
    QString sessionUID() const override;
    QString userCookie() const override;
    bool isAdmin() const override;
    QHash<QString, QString> getServerLabels() const override { return m_serverLabels; }
    void getServerTime() override;
    void updateConnectionProtocol() override;
    void updateFbPostInfo(int code, const Value &profile, int flag) override;
    void clearLoginInfo() override;
    void logoutAndRestart() override;
    void restartPlayer(bool withNotice) override;
    void showDemoUserMsg() override;
    void terminateSession() override;

signals:
    /// The session has been ended; the application is to leave.
    void terminationDue();
    /// The player has put another connection protocol in the settings, which is to be stored.
    void connectionProtocolChanged();
    /// The stream server has ended a viewing time: the demo notice is due, or a restart without
    /// notice.
    void viewingTimeEnded();
    /// The user has confirmed the logout; the user panel is to close.
    void loggingOut();

private:
    enum class Ending { None, Restart, Exit };

    void onGetServerTime(const Value &answer);
    void onGetServerLabels(const Value &answer);
    /// Ends the session, and goes on once the service has heard of it or is not to be waited for.
    void afterSessionEnd(std::function<void()> next);
    void restartDevice(bool withNotice);

    Parts m_parts;
    QString m_sessionID;
    QHash<QString, QString> m_serverLabels;

    /// Its faults are of no interest: the program is leaving anyway.
    ServiceClient m_farewell;
    bool m_farewellPending = false;
    Timer m_farewellPoll;
    Ending m_ending = Ending::None;
};

} // namespace orvelin
