#pragma once

#include "account/LoginModel.h"

namespace orvelin {

struct CoreContext;

/// The life of the remembered login in the login store and, in a page, in the cookies. It keeps no
/// state of its own: make one where it is needed.
class RememberedLogin final
{
public:
    explicit RememberedLogin(const CoreContext &core);

    /// For the login at start. The cookies count when the store has no token.
    LoginModel load() const;
    /// For the next login. The cookies count when the store has no session id.
    QString previousSessionID() const;

    /// Keeps a token in place of the password, and returns it for the service to be told. The
    /// user is told if it cannot be kept.
    QString remember(const QString &email, const QString &password, const QString &sessionID);
    /// After a login that is not to be remembered. One remembered earlier stays.
    void keepSessionID(const QString &sessionID);
    /// The same, but leaves the cookies alone.
    void storeSessionID(const QString &sessionID);

    /// Drops the e-mail address and the token, and keeps the session id.
    void forget();
    /// False while the store or the cookies still hold either, as after a write that failed.
    bool isForgotten() const;

private:
    LoginModel stored() const;
    LoginModel storedOrCookies(QString LoginModel::*needed) const;
    void saveEverywhere(const LoginModel &login);

    const CoreContext &m_core;
};

} // namespace orvelin
