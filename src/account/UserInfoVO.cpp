/*
 * Fills and resets the record of the logged-in user. isMalformedLoginAnswer() judges a login
 * answer by the types of its fields, and setValues() copies an answer into the record and chooses
 * the user mode from it. clear() starts the record again from the configured PIN.
 */
#include "account/UserInfoVO.h"

#include "platform/base/Random.h"

namespace orvelin {

UserInfoVO::UserInfoVO(const QString &defaultPin)
    : m_defaultPin(defaultPin)
    , m_sessionUID(Random::uniqueId())
    , m_pinCode(defaultPin)
{}

void UserInfoVO::clear()
{
    // The PIN is handed on because the assignment below replaces m_defaultPin as well. The new
    // object also draws the new session id.
    UserInfoVO cleared(m_defaultPin);
    cleared.demoExpired = demoExpired;
    *this = cleared;
}

void UserInfoVO::setValues(const Value &answer)
{
    userID = answer[u"USER_ID"_s].toInt();
    itemQty = answer[u"ITEM_QTY"_s].toInt();
    eMail = answer[u"E_MAIL"_s].toString();
    // clear() carries this flag over, so it has to be reset here.
    demoExpired = false;
    subExpDate = answer[u"SUB_EXP_DATE"_s].toString();
    m_sessionUID = answer[u"SESSION_ID"_s].toString();
    m_isIpMultisession = answer[u"IS_IP_MULTISESSION"_s].looselyEquals(1);
    opp_ShowMsgNdx = answer[u"OPP_SHOW_MSG_NDX"_s].toInt();
    opp_ProcessingID = answer[u"OPP_PROCESSING_ID"_s].toInt();
    opp_PinCode = answer[u"OPP_PIN_CODE"_s].toString();
    opp_Message = answer[u"OPP_MESSAGE"_s].toString();
    ccy_zone_id = answer[u"CCY_ZONE_ID"_s].toInt();

    // The order decides: with IS_ADMIN 1 the user gets the subscribed mode through setAsAdmin(),
    // even if HAS_SUBSCRIPTION is 0.
    if (answer[u"IS_ADMIN"_s].looselyEquals(1))
        setAsAdmin();
    else if (answer[u"HAS_SUBSCRIPTION"_s].looselyEquals(1))
        setAsSubscribed();
    else
        setAsRegistered();

    m_isTestVisible = answer[u"IS_TEST_VISIBLE"_s].toBool();
    setPlayerMessage(answer[u"PLAYER_MESSAGE"_s].toString());
    // An empty UCODE leaves the PIN as it was, which after clear() is the configured one.
    setPinCode(answer[u"UCODE"_s].toString());
}

bool UserInfoVO::isMalformedLoginAnswer(const Value &answer)
{
    using Type = Value::Type;
    if (!answer.isRecord()) {
        // Null, an empty text, false and 0 are refusals and so not malformed; a text such as
        // "error" is.
        const bool refusal = answer.isNull() || (answer.isText() && answer.toString().isEmpty())
                             || ((answer.isBool() || answer.isNumber()) && !answer.toBool());
        return !refusal;
    }
    static const char *const kReadKeys[] = {
        "USER_ID",          "ITEM_QTY",
        "E_MAIL",           "SUB_EXP_DATE",
        "SESSION_ID",       "IS_IP_MULTISESSION",
        "OPP_SHOW_MSG_NDX", "OPP_PROCESSING_ID",
        "OPP_PIN_CODE",     "OPP_MESSAGE",
        "CCY_ZONE_ID",      "IS_ADMIN",
        "HAS_SUBSCRIPTION", "IS_TEST_VISIBLE",
        "PLAYER_MESSAGE",   "UCODE",
        "CONFIRM_CODE",     "STTS",
        "AD_TIME",          "POSTER",
    };
    for (const char *key : kReadKeys) {
        const Type type = answer[QLatin1StringView(key)].type();
        if (type == Type::List || type == Type::Record || type == Type::Date)
            return true;
    }
    // The field that decides how the answer is read; without it the account counts as disabled.
    const Value enabled = answer[u"IS_ENABLED"_s];
    bool isNumber = enabled.isNull() || enabled.isNumber() || enabled.isBool();
    // Text has to be a whole number once trimmed: " 1 " passes, while "yes" and an empty text
    // clear the flag.
    if (enabled.isText())
        enabled.toString().trimmed().toLongLong(&isNumber);
    return !isNumber;
}

void UserInfoVO::setAsDemo()
{
    userID = -1;
    m_userMode = USER_MODE_DEMO;
    m_isIpMultisession = false;
}

void UserInfoVO::setAsAdmin()
{
    setAsSubscribed();
    m_isAdmin = true;
}

void UserInfoVO::setPlayerMessage(const QString &message)
{
    if (!message.isEmpty())
        m_playerMessage = message;
}

void UserInfoVO::setPinCode(const QString &pin)
{
    if (!pin.isEmpty())
        m_pinCode = pin;
}

} // namespace orvelin
