#include "core/MainDM.h"

#include "core/CoreContext.h"

namespace orvelin {

namespace {

Value textOrNull(const std::optional<QString> &text)
{
    return text ? Value(*text) : Value();
}

template <typename T, size_t Count>
void append(ValueList &arguments, const std::array<T, Count> &group)
{
    for (const T &argument : group)
        arguments.append(argument);
}

} // namespace

MainDM::MainDM(const CoreContext &core, QObject *parent)
    : DataModule(core, parent)
    , m_gateway(core.host.configuration().service.gateway, REQUESTS_TIME_OUT)
{}

void MainDM::release()
{
    m_released = true;
    if (m_pendingCalls == 0)
        deleteLater();
}

void MainDM::call(const Operation &operation, const ValueList &arguments)
{
    const QString service = core().host.configuration().service.*operation.service;
    const RemoteCall *remoteCall = m_gateway.call(service, operation.name, arguments);
    ++m_pendingCalls;

    connect(remoteCall, &RemoteCall::answered, this, [this, operation](const Value &answer) {
        if (operation.kind == Write)
            onPostResult(operation, answer);
        else
            onGetData(operation, answer);
        endCall();
    });
    connect(remoteCall, &RemoteCall::failed, this, [this, service](const NetError &fault) {
        faultHandler(service, fault);
        endCall();
    });
}

void MainDM::endCall()
{
    if (--m_pendingCalls == 0 && m_released)
        deleteLater();
}

void MainDM::getLoginInfo2(const QString &email, const QString &password, const QString &loginToken,
                           const QString &userCookie, const QString &deviceCaps,
                           const QString &lastSessionID)
{
    call(OPN_getLoginInfo2, {email, password, loginToken, userCookie, deviceCaps, lastSessionID});
}

void MainDM::remindPassword(const QString &email, int agent, int language)
{
    call(OPN_remindPassword, {email, agent, language});
}

void MainDM::updateLoginInfo(const QString &email, const QString &loginToken)
{
    call(OPN_updateLoginInfo, {email, loginToken});
}

void MainDM::isEmailValid(const QString &email)
{
    call(OPN_isEmailValid, {email});
}

void MainDM::createUser(const QString &email, const QString &password, const QString &agentCode,
                        int agent, int language)
{
    call(OPN_createUser, {email, password, agentCode, agent, language});
}

void MainDM::payOrvelin(const Payment &payment)
{
    ValueList arguments{payment.userID};
    append(arguments, payment.payer);
    arguments.append(payment.amount);
    append(arguments, payment.card);
    append(arguments, payment.order);
    arguments.append(payment.coupon);
    append(arguments, payment.options);
    call(OPN_payOrvelin, arguments);
}

void MainDM::changePassword(int userID, const QString &oldPassword, const QString &newPassword)
{
    call(OPN_changePassword, {userID, oldPassword, newPassword});
}

void MainDM::changePin(int userID, const QString &oldPin, const QString &newPin)
{
    call(OPN_changePin, {userID, oldPin, newPin});
}

void MainDM::checkForQivRecurrentPayment(int userID)
{
    call(OPN_checkForQivRecurrentPayment, {userID});
}

void MainDM::cancelQivRecurrentPayment(int userID, const QString &subscriptionID,
                                       const QString &password, int language, int gatewayID)
{
    call(OPN_cancelQivRecurrentPayment, {userID, subscriptionID, password, language, gatewayID});
}

void MainDM::updateFbPostInfo(const QString &fbUserID, const QString &firstName,
                              const QString &lastName, const QString &gender, const QString &locale,
                              const QString &name, int timeZone, const QString &link, int flag,
                              int resultCode, int userID)
{
    call(OPN_updateFbPostInfo, {fbUserID, firstName, lastName, gender, locale, name, timeZone, link,
                                flag, resultCode, userID});
}

void MainDM::getCoupon(int userID, const QString &couponText, int orderCount, int orderType,
                       int language)
{
    call(OPN_getCoupon, {userID, couponText, orderCount, orderType, language});
}

void MainDM::applyCoupon(int userID, int couponID, const QString &expiry, int relatedOrderType,
                         const QString &couponText, int language)
{
    call(OPN_applyCoupon, {userID, couponID, expiry, relatedOrderType, couponText, language});
}

void MainDM::submitUserAnswer(int userID, const QString &answer)
{
    call(OPN_submitUserAnswer, {userID, answer});
}

void MainDM::getAvailableSubs(int userID, int language, int agent)
{
    call(OPN_getAvailableSubs, {userID, language, agent});
}

void MainDM::getPrices(int userID, int language, int currencyZone)
{
    call(OPN_getPrices, {userID, language, currencyZone});
}

void MainDM::getLastSubInfo(int userID)
{
    call(OPN_getLastSubInfo, {userID});
}

void MainDM::getAppSettings(int agent, const QString &version, int playerType, int forcedLanguage)
{
    call(OPN_getAppSettings, {agent, version, playerType, forcedLanguage});
}

void MainDM::getPlayerSettings(const QString &bypassKey, const QString &userCookie,
                               const QString &sessionID, int agent, const QString &version,
                               int playerType, int forcedLanguage)
{
    call(OPN_getPlayerSettings,
         {bypassKey, userCookie, sessionID, agent, version, playerType, forcedLanguage});
}

void MainDM::getChannelInfo(int userID, const QString &deviceCaps, const QString &version,
                            int agent)
{
    call(OPN_getChannelInfo, {userID, deviceCaps, version, agent});
}

void MainDM::getProfiles(int userID, const QString &deviceCaps, const QString &version, int agent)
{
    call(OPN_getProfiles, {userID, deviceCaps, version, agent});
}

void MainDM::createProfile(int userID, const QString &name, const QString &channelsOrder)
{
    call(OPN_createProfile, {userID, name, channelsOrder});
}

void MainDM::changeProfile(int profileID, int userID, const QString &name,
                           const QString &channelsOrder)
{
    call(OPN_changeProfile, {profileID, userID, name, channelsOrder});
}

void MainDM::delProfile(int profileID, int userID)
{
    call(OPN_delProfile, {profileID, userID});
}

void MainDM::terminateSession(const QString &sessionID)
{
    call(OPN_terminateSession, {sessionID});
}

void MainDM::getBookmarks(int userID)
{
    call(OPN_getBookmarks, {userID});
}

void MainDM::getBookmarkByGUID(const QString &guid)
{
    call(OPN_getBookmarkByGUID, {guid});
}

void MainDM::saveBookmark(int userID, int channelID, int day, int streamTime, int encoderTaskID,
                          const QString &title, int saveForSelf,
                          const std::optional<QString> &otherUserEmail,
                          const std::optional<QString> &sendToEmail,
                          const std::optional<QString> &emailSubject,
                          const std::optional<QString> &link)
{
    call(OPN_saveBookmark, {userID, channelID, day, streamTime, encoderTaskID, title, saveForSelf,
                            textOrNull(otherUserEmail), textOrNull(sendToEmail),
                            textOrNull(emailSubject), textOrNull(link)});
}

void MainDM::delBookmark(int bookmarkID)
{
    call(OPN_delBookmark, {bookmarkID});
}

void MainDM::getBookmarkEmails(int userID)
{
    call(OPN_getBookmarkEmails, {userID});
}

void MainDM::delBookmarkEmail(int emailID)
{
    call(OPN_delBookmarkEmail, {emailID});
}

void MainDM::getServerTime()
{
    call(OPN_getServerTime, {});
}

void MainDM::getServerListForTest(int kind)
{
    call(OPN_getServerListForTest, {kind});
}

void MainDM::getUserContact(int userID)
{
    call(OPN_getUserContact, {userID});
}

void MainDM::getCountryList(int language)
{
    call(OPN_getCountryList, {language});
}

void MainDM::getStateList()
{
    call(OPN_getStateList, {});
}

void MainDM::addEditContact(int userID, const std::array<QString, 7> &contact)
{
    ValueList arguments{userID};
    append(arguments, contact);
    call(OPN_addEditContact, arguments);
}

void MainDM::getChannelDateEPG(int channelID, int day, int userID)
{
    call(OPN_getChannelDateEPG, {channelID, day, userID});
}

void MainDM::searchEPG(int userID, const QString &text, int inDescriptions)
{
    call(OPN_searchEPG, {userID, text, inDescriptions});
}

void MainDM::getNowOn(int userID, int agent)
{
    call(OPN_getNowOn, {userID, agent});
}

} // namespace orvelin
