#pragma once

#include "core/DataModule.h"
#include "platform/base/Literals.h"
#include "platform/net/RemotingClient.h"

#include <optional>

namespace orvelin {

/// The operations of the service's gateway. Each method sends its call and returns; the answer
/// comes as one of DataModule's signals. Nothing is retried. Screens hold it through ServiceClient.
class MainDM final : public DataModule
{
    Q_OBJECT

    static constexpr auto User = &Configuration::Service::userService;
    static constexpr auto Player = &Configuration::Service::playerService;
    static constexpr auto UserContact = &Configuration::Service::userContactService;
    static constexpr auto EPG = &Configuration::Service::epgService;
    static constexpr auto Read = Operation::Kind::Read;
    static constexpr auto Write = Operation::Kind::Write;

public:
    static constexpr auto REQUESTS_TIME_OUT = 15s;

    static constexpr Operation OPN_getLoginInfo2{"getLoginInfo2"_L1, User, Read};
    static constexpr Operation OPN_remindPassword{"remindPassword"_L1, User, Read};
    static constexpr Operation OPN_updateLoginInfo{"updateLoginInfo"_L1, User, Read};
    static constexpr Operation OPN_isEmailValid{"isEmailValid"_L1, User, Read};
    static constexpr Operation OPN_createUser{"createUser"_L1, User, Read};
    static constexpr Operation OPN_payOrvelin{"payOrvelin"_L1, User, Read};
    static constexpr Operation OPN_changePassword{"changePassword"_L1, User, Read};
    static constexpr Operation OPN_changePin{"changePin"_L1, User, Read};
    static constexpr Operation OPN_checkForQivRecurrentPayment{"checkForQivRecurrentPayment"_L1,
                                                               User, Read};
    static constexpr Operation OPN_cancelQivRecurrentPayment{"cancelQivRecurrentPayment"_L1, User,
                                                             Read};
    static constexpr Operation OPN_updateFbPostInfo{"updateFbPostInfo"_L1, User, Write};
    static constexpr Operation OPN_getCoupon{"getCoupon"_L1, User, Read};
    static constexpr Operation OPN_applyCoupon{"applyCoupon"_L1, User, Read};
    static constexpr Operation OPN_submitUserAnswer{"submitUserAnswer"_L1, User, Read};
    static constexpr Operation OPN_getAvailableSubs{"getAvailableSubs"_L1, User, Read};
    static constexpr Operation OPN_getPrices{"getPrices"_L1, User, Read};
    static constexpr Operation OPN_getLastSubInfo{"getLastSubInfo"_L1, User, Read};

    static constexpr Operation OPN_getAppSettings{"getAppSettings"_L1, Player, Read};
    static constexpr Operation OPN_getPlayerSettings{"getPlayerSettings"_L1, Player, Read};
    static constexpr Operation OPN_getChannelInfo{"getChannelInfo"_L1, Player, Read};
    static constexpr Operation OPN_getProfiles{"getProfiles"_L1, Player, Read};
    static constexpr Operation OPN_createProfile{"createProfile"_L1, Player, Write};
    static constexpr Operation OPN_changeProfile{"changeProfile"_L1, Player, Write};
    static constexpr Operation OPN_delProfile{"delProfile"_L1, Player, Write};
    static constexpr Operation OPN_terminateSession{"terminateSession"_L1, Player, Write};
    static constexpr Operation OPN_getBookmarks{"getBookmarks"_L1, Player, Read};
    static constexpr Operation OPN_getBookmarkByGUID{"getBookmarkByGUID"_L1, Player, Read};
    static constexpr Operation OPN_saveBookmark{"saveBookmark"_L1, Player, Write};
    static constexpr Operation OPN_delBookmark{"delBookmark"_L1, Player, Write};
    static constexpr Operation OPN_getBookmarkEmails{"getBookmarkEmails"_L1, Player, Read};
    static constexpr Operation OPN_delBookmarkEmail{"delBookmarkEmail"_L1, Player, Write};
    static constexpr Operation OPN_getServerTime{"getServerTime"_L1, Player, Read};
    static constexpr Operation OPN_getServerListForTest{"getServerListForTest"_L1, Player, Read};

    static constexpr Operation OPN_getUserContact{"getUserContact"_L1, UserContact, Read};
    static constexpr Operation OPN_getCountryList{"getCountryList"_L1, UserContact, Read};
    static constexpr Operation OPN_getStateList{"getStateList"_L1, UserContact, Read};
    static constexpr Operation OPN_addEditContact{"addEditContact"_L1, UserContact, Read};

    static constexpr Operation OPN_getChannelDateEPG{"getChannelDateEPG"_L1, EPG, Read};
    static constexpr Operation OPN_searchEPG{"searchEPG"_L1, EPG, Read};
    static constexpr Operation OPN_getNowOn{"getNowOn"_L1, EPG, Read};

    // The arguments of the calls that take more than four, under the names that the service gives
    // them. Fields go out in the order in which they are declared, which designated initialisers
    // also hold the caller to.

    struct LoginQuery
    {
        QString email{};
        QString password{};   ///< Empty for a login by token.
        QString loginToken{}; ///< Empty for a login by password.
        QString userCookie{}; ///< The installation's device cookie.
        QString deviceCaps{};
        QString lastSessionID{};
    };

    struct NewUser
    {
        QString email{};
        QString password{};
        QString agentCode{};
        int agent = 0;
        int language = 0;
    };

    /// The service documents only the kinds of a payment's arguments; the names say what a card
    /// payment carries in those places.
    struct Payment
    {
        int userID = 0;
        QString firstName{};
        QString lastName{};
        QString address{};
        QString city{};
        QString state{};
        QString postalCode{};
        QString country{};
        QString phone{};
        QString email{};
        double amount = 0;
        QString cardType{};
        QString cardNumber{};
        QString cardExpiry{};
        QString cardSecurityCode{};
        int orderType = 0;
        int orderCount = 0;
        int playerCount = 0;
        int currencyZone = 0;
        QString couponText{};
        int language = 0;
        int agent = 0;
        int gatewayID = 0;
    };

    struct RecurrentPaymentCancellation
    {
        int userID = 0;
        QString subscriptionID{};
        QString password{}; ///< Typed again to confirm.
        int language = 0;
        int gatewayID = 0;
    };

    /// What the social network tells of the poster, and how the post ended.
    struct FbPostInfo
    {
        QString fbUserID{};
        QString firstName{};
        QString lastName{};
        QString gender{};
        QString locale{};
        QString name{};
        int timeZone = 0;
        QString link{};
        int flag = 0;
        int resultCode = 0;
        int userID = 0;
    };

    struct CouponQuery
    {
        int userID = 0;
        QString couponText{};
        int orderCount = 0;
        int orderType = 0;
        int language = 0;
    };

    struct CouponApplication
    {
        int userID = 0;
        int couponID = 0;
        QString expiry{}; ///< Empty for a free subscription.
        int relatedOrderType = 0;
        QString couponText{};
        int language = 0;
    };

    struct PlayerSettingsQuery
    {
        QString bypassKey{};
        QString userCookie{};
        QString sessionID{};
        int agent = 0;
        QString version{};
        int playerType = 0;
        int forcedLanguage = 0;
    };

    /// Texts left out go as null.
    struct NewBookmark
    {
        int userID = 0;
        int channelID = 0;
        int day = 0;        ///< YYYYMMDD
        int streamTime = 0; ///< In the unit of the guide rows' start offsets.
        int encoderTaskID = 0;
        QString title{};
        int saveForSelf = 0;
        std::optional<QString> otherUserEmail{};
        std::optional<QString> sendToEmail{};
        std::optional<QString> emailSubject{};
        std::optional<QString> link{};
    };

    /// The service documents only the kinds of a contact's arguments; the names say what a
    /// contact card carries in those places.
    struct Contact
    {
        int userID = 0;
        QString firstName{};
        QString lastName{};
        QString address{};
        QString city{};
        QString postalCode{};
        QString country{};
        QString phone{};
    };

    explicit MainDM(const CoreContext &core, QObject *parent = nullptr);

    /// Gives the client up, also from inside one of its signals. It deletes itself once its calls
    /// have ended, and signals their ends as before.
    void release();

    void getLoginInfo2(const LoginQuery &query);
    void remindPassword(const QString &email, int agent, int language);
    void updateLoginInfo(const QString &email, const QString &loginToken);
    void isEmailValid(const QString &email);
    void createUser(const NewUser &user);
    void payOrvelin(const Payment &payment);
    void changePassword(int userID, const QString &oldPassword, const QString &newPassword);
    void changePin(int userID, const QString &oldPin, const QString &newPin);
    void checkForQivRecurrentPayment(int userID);
    void cancelQivRecurrentPayment(const RecurrentPaymentCancellation &cancellation);
    void updateFbPostInfo(const FbPostInfo &post);
    void getCoupon(const CouponQuery &query);
    void applyCoupon(const CouponApplication &application);
    void submitUserAnswer(int userID, const QString &answer);
    void getAvailableSubs(int userID, int language, int agent);
    void getPrices(int userID, int language, int currencyZone);
    void getLastSubInfo(int userID);

    void getAppSettings(int agent, const QString &version, int playerType, int forcedLanguage);
    void getPlayerSettings(const PlayerSettingsQuery &query);
    void getChannelInfo(int userID, const QString &deviceCaps, const QString &version, int agent);
    void getProfiles(int userID, const QString &deviceCaps, const QString &version, int agent);
    void createProfile(int userID, const QString &name, const QString &channelsOrder);
    void changeProfile(int profileID, int userID, const QString &name,
                       const QString &channelsOrder);
    void delProfile(int profileID, int userID);
    void terminateSession(const QString &sessionID);
    void getBookmarks(int userID);
    void getBookmarkByGUID(const QString &guid);
    void saveBookmark(const NewBookmark &bookmark);
    void delBookmark(int bookmarkID);
    void getBookmarkEmails(int userID);
    void delBookmarkEmail(int emailID);
    void getServerTime();
    void getServerListForTest(int kind);

    void getUserContact(int userID);
    void getCountryList(int language);
    void getStateList();
    void addEditContact(const Contact &contact);

    void getChannelDateEPG(int channelID, int day, int userID);
    void searchEPG(int userID, const QString &text, int inDescriptions);
    void getNowOn(int userID, int agent);

    // The answers that screens read; answers() has those of every operation.
    Answers &getPricesData() { return answers(OPN_getPrices); }
    Answers &getBookmarksData() { return answers(OPN_getBookmarks); }
    Answers &getBookmarkByGUIDData() { return answers(OPN_getBookmarkByGUID); }
    Answers &getBookmarkEmailsData() { return answers(OPN_getBookmarkEmails); }
    Answers &getServerListForTestData() { return answers(OPN_getServerListForTest); }
    Answers &getChannelDateEPGData() { return answers(OPN_getChannelDateEPG); }
    Answers &searchEPGData() { return answers(OPN_searchEPG); }
    Answers &getNowOnData() { return answers(OPN_getNowOn); }
    Answers &createProfileResult() { return answers(OPN_createProfile); }
    Answers &changeProfileResult() { return answers(OPN_changeProfile); }
    Answers &delProfileResult() { return answers(OPN_delProfile); }
    Answers &saveBookmarkResult() { return answers(OPN_saveBookmark); }
    Answers &delBookmarkResult() { return answers(OPN_delBookmark); }

private:
    void call(const Operation &operation, const ValueList &arguments);
    void endCall();

    RemotingClient m_gateway;
    int m_pendingCalls = 0;
    bool m_released = false;
};

} // namespace orvelin
