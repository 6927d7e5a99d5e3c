#include "account/RememberedLogin.h"

#include "account/SecurityModel.h"
#include "core/CoreContext.h"

namespace orvelin {

RememberedLogin::RememberedLogin(const CoreContext &core)
    : m_core(core)
{}

LoginModel RememberedLogin::load() const
{
    return storedOrCookies(&LoginModel::token);
}

QString RememberedLogin::previousSessionID() const
{
    return storedOrCookies(&LoginModel::sessionID).sessionID;
}

QString RememberedLogin::remember(const QString &email, const QString &password,
                                  const QString &sessionID)
{
    LoginModel login{.email = email.toLower(), .sessionID = sessionID};
    login.token = SecurityModel::generateLoginToken(login.email + password.trimmed(),
                                                    m_core.host.configuration().keys.loginSalt);
    m_core.loginStore.saveUserChange(login);
    m_core.cookies.saveConfiguration(login);
    return login.token;
}

void RememberedLogin::keepSessionID(const QString &sessionID)
{
    LoginModel login = stored();
    login.sessionID = sessionID;
    saveEverywhere(login);
}

void RememberedLogin::storeSessionID(const QString &sessionID)
{
    LoginModel login = stored();
    login.sessionID = sessionID;
    m_core.loginStore.saveConfiguration(login);
}

void RememberedLogin::forget()
{
    saveEverywhere({.sessionID = stored().sessionID});
}

bool RememberedLogin::isForgotten() const
{
    const auto isBlank = [](const LoginModel &login) {
        return login.email.isEmpty() && login.token.isEmpty();
    };
    LoginModel cookies;
    m_core.cookies.loadConfiguration(cookies);
    return isBlank(stored()) && isBlank(cookies);
}

LoginModel RememberedLogin::stored() const
{
    return m_core.loginStore.load<LoginModel>();
}

LoginModel RememberedLogin::storedOrCookies(QString LoginModel::*needed) const
{
    LoginModel login = stored();
    if ((login.*needed).isEmpty())
        m_core.cookies.loadConfiguration(login);
    return login;
}

void RememberedLogin::saveEverywhere(const LoginModel &login)
{
    m_core.loginStore.saveConfiguration(login);
    m_core.cookies.saveConfiguration(login);
}

} // namespace orvelin
