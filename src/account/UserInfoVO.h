#pragma once

#include "platform/base/Literals.h"
#include "platform/base/Value.h"

#include <QString>

namespace orvelin {

/// Who is logged in, and the service session. The main controller owns the record that counts;
/// nothing of it is stored on the device.
class UserInfoVO final
{
public:
    static constexpr int USER_MODE_DEMO = 1;
    static constexpr int USER_MODE_REGISTERED = 2;
    static constexpr int USER_MODE_SUBSCRIBED = 3;

    /// Relative to the hosting page.
    static constexpr auto RESTART_LINK = "restart.html"_L1;
    static constexpr auto REDIRECT_LINK = "soon/"_L1;

    /// `defaultPin` is the configured PIN, which holds until a login brings the account's own.
    explicit UserInfoVO(const QString &defaultPin = {});

    /// Nobody is logged in, under a new session id. Only `demoExpired` stays.
    void clear();
    void copy(const UserInfoVO &other) { *this = other; }
    /// Takes the answer of getLoginInfo2.
    void setValues(const Value &answer);
    /// Whether an answer of getLoginInfo2 is neither a refusal (no answer at all) nor a record of
    /// the kinds that a login reads, and so a fault of the service rather than its verdict.
    static bool isMalformedLoginAnswer(const Value &answer);

    /// 0 until one of the modes is set.
    int userMode() const { return m_userMode; }
    bool isDemo() const { return m_userMode == USER_MODE_DEMO; }
    bool isRegistered() const { return m_userMode == USER_MODE_REGISTERED; }
    /// Administrators too.
    bool isSubscribed() const { return m_userMode == USER_MODE_SUBSCRIBED; }
    bool isAdmin() const { return m_isAdmin; }
    void setAsDemo();
    void setAsRegistered() { m_userMode = USER_MODE_REGISTERED; }
    void setAsSubscribed() { m_userMode = USER_MODE_SUBSCRIBED; }
    void setAsAdmin();

    /// Whether the speed test is offered.
    bool isTestVisible() const { return m_isTestVisible; }
    void setIsTestVisible(bool visible) { m_isTestVisible = visible; }
    /// Whether several sessions may come from one address.
    bool isIpMultisession() const { return m_isIpMultisession; }
    void setIsIpMultisession(bool allowed) { m_isIpMultisession = allowed; }
    bool showChannelNumber() const { return m_showChannelNumber; }
    void setShowChannelNumber(bool show) { m_showChannelNumber = show; }

    QString sessionUID() const { return m_sessionUID; }
    void setSessionUID(const QString &id) { m_sessionUID = id; }

    // These two setters ignore an empty text.
    QString playerMessage() const { return m_playerMessage; }
    void setPlayerMessage(const QString &message);
    /// The parental-lock PIN. Never to be logged or shown.
    QString pinCode() const { return m_pinCode; }
    void setPinCode(const QString &pin);

    /// -1 while nobody is logged in.
    int userID = -1;
    int itemQty = 0;
    QString eMail;
    /// Above 0 when there is a promotional message, whose address is `opp_Message`.
    int opp_ShowMsgNdx = 0;
    int opp_ProcessingID = 0;
    QString opp_PinCode;
    QString opp_Message;
    int ccy_zone_id = 0;
    bool demoExpired = false;
    QString subExpDate;

private:
    QString m_defaultPin;
    int m_userMode = 0;
    bool m_isIpMultisession = false;
    bool m_isAdmin = false;
    bool m_showChannelNumber = true;
    bool m_isTestVisible = false;
    QString m_sessionUID;
    QString m_playerMessage;
    QString m_pinCode;
};

} // namespace orvelin
