#pragma once

#include "platform/base/Value.h"

#include <QHash>

namespace orvelin {

class PlayerSettingsVO;

/// What the player shell asks about the login's session, and how it ends one.
class SessionControl
{
public:
    virtual ~SessionControl() = default;

    /// The same record for as long as the shell lives.
    virtual PlayerSettingsVO &playerSettings() = 0;
    virtual QString sessionUID() const = 0;
    virtual QString userCookie() const = 0;
    virtual bool isAdmin() const = 0;
    /// The short label of each stream server's address; empty until they are known.
    virtual QHash<QString, QString> getServerLabels() const = 0;

    /// Asks the service for its time again, from which request tokens are made.
    virtual void getServerTime() = 0;
    /// Stores the connection protocol that is now in the settings.
    virtual void updateConnectionProtocol() = 0;
    virtual void updateFbPostInfo(int code, const Value &profile, int flag) = 0;

    virtual void clearLoginInfo() = 0;
    virtual void logoutAndRestart() = 0;
    /// `withNotice` tells the user of the restart first.
    virtual void restartPlayer(bool withNotice) = 0;
    /// The stream server has ended a viewing time: the demo notice, or a restart without notice.
    virtual void showDemoUserMsg() = 0;
    virtual void terminateSession() = 0;
};

} // namespace orvelin
