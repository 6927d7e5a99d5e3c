#include "core/MainDM.h"

#include "core/CoreContext.h"
#include "core/CoreTrace.h"

namespace orvelin {

namespace {

Value textOrNull(const std::optional<QString> &text)
{
    return text ? Value(*text) : Value();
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
    connect(remoteCall, &RemoteCall::failed, this,
            [this, operation, service](const NetError &fault) {
                qCInfo(lcCore) << "The call of" << operation.name << "failed";
                faultHandler(service, fault);
                endCall();
            });
}

void MainDM::endCall()
{
    if (--m_pendingCalls == 0 && m_released)
        deleteLater();
}

void MainDM::getLoginInfo2(const LoginQuery &query)
{
    call(OPN_getLoginInfo2, {query.email, query.password, query.loginToken, query.userCookie,
                             query.deviceCaps, query.lastSessionID});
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

void MainDM::createUser(const NewUser &user)
{
    call(OPN_createUser, {user.email, user.password, user.agentCode, user.agent, user.language});
}

void MainDM::payOrvelin(const Payment &payment)
{
    const Payment &p = payment;
    call(OPN_payOrvelin,
         {p.userID,    p.firstName,  p.lastName,    p.address,      p.city,
          p.state,     p.postalCode, p.country,     p.phone,        p.email,
          p.amount,    p.cardType,   p.cardNumber,  p.cardExpiry,   p.cardSecurityCode,
          p.orderType, p.orderCount, p.playerCount, p.currencyZone, p.couponText,
          p.language,  p.agent,      p.gatewayID});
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

void MainDM::cancelQivRecurrentPayment(const RecurrentPaymentCancellation &cancellation)
{
    const RecurrentPaymentCancellation &c = cancellation;
    call(OPN_cancelQivRecurrentPayment,
         {c.userID, c.subscriptionID, c.password, c.language, c.gatewayID});
}

void MainDM::updateFbPostInfo(const FbPostInfo &post)
{
    call(OPN_updateFbPostInfo,
         {post.fbUserID, post.firstName, post.lastName, post.gender, post.locale, post.name,
          post.timeZone, post.link, post.flag, post.resultCode, post.userID});
}

void MainDM::getCoupon(const CouponQuery &query)
{
    call(OPN_getCoupon,
         {query.userID, query.couponText, query.orderCount, query.orderType, query.language});
}

void MainDM::applyCoupon(const CouponApplication &application)
{
    const CouponApplication &a = application;
    call(OPN_applyCoupon,
         {a.userID, a.couponID, a.expiry, a.relatedOrderType, a.couponText, a.language});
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

void MainDM::getPlayerSettings(const PlayerSettingsQuery &query)
{
    call(OPN_getPlayerSettings, {query.bypassKey, query.userCookie, query.sessionID, query.agent,
                                 query.version, query.playerType, query.forcedLanguage});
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

void MainDM::saveBookmark(const NewBookmark &bookmark)
{
    const NewBookmark &b = bookmark;
    call(OPN_saveBookmark, {b.userID, b.channelID, b.day, b.streamTime, b.encoderTaskID, b.title,
                            b.saveForSelf, textOrNull(b.otherUserEmail), textOrNull(b.sendToEmail),
                            textOrNull(b.emailSubject), textOrNull(b.link)});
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

void MainDM::addEditContact(const Contact &contact)
{
    const Contact &c = contact;
    call(OPN_addEditContact,
         {c.userID, c.firstName, c.lastName, c.address, c.city, c.postalCode, c.country, c.phone});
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
