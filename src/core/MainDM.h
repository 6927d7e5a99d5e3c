#pragma once

#include "core/DataModule.h"
#include "platform/base/Literals.h"
#include "platform/net/RemotingClient.h"

#include <array>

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

    /// The arguments of a card payment, in the groups in which they are sent.
    struct Payment
    {
        int userID = 0;
        std::array<QString, 9> payer{};
        double amount = 0;
        std::array<QString, 4> card{};
        std::array<int, 4> order{};
        QString coupon{};
        std::array<int, 3> options{};
    };

    explicit MainDM(const CoreContext &core, QObject *parent = nullptr);

    /// Gives the client up, also from inside one of its signals. It deletes itself once its calls
    /// have ended, and signals their ends as before.
    void release();

    void getLoginInfo2(const QString &email, const QString &password, const QString &loginToken,
                       const QString &userCookie, const QString &deviceCaps,
                       const QString &lastSessionID);
    void remindPassword(const QString &email, int agent, int language);
    void updateLoginInfo(const QString &email, const QString &loginToken);
    void isEmailValid(const QString &email);
    void createUser(const QString &email, const QString &password, const QString &agentCode,
                    int agent, int language);
    void payOrvelin(const Payment &payment);
    void changePassword(int userID, const QString &oldPassword, const QString &newPassword);
    void changePin(int userID, const QString &oldPin, const QString &newPin);
    void checkForQivRecurrentPayment(int userID);
    void cancelQivRecurrentPayment(int userID, const QString &subscriptionID,
                                   const QString &password, int language, int gatewayID);
    void updateFbPostInfo(const QString &fbUserID, const QString &firstName,
                          const QString &lastName, const QString &gender, const QString &locale,
                          const QString &name, int timeZone, const QString &link, int flag,
                          int resultCode, int userID);
    void getCoupon(int userID, const QString &couponText, int orderCount, int orderType,
                   int language);
    void applyCoupon(int userID, int couponID, const QString &expiry, int relatedOrderType,
                     const QString &couponText, int language);
    void submitUserAnswer(int userID, const QString &answer);
    void getAvailableSubs(int userID, int language, int agent);
    void getPrices(int userID, int language, int currencyZone);
    void getLastSubInfo(int userID);

    void getAppSettings(int agent, const QString &version, int playerType, int forcedLanguage);
    void getPlayerSettings(const QString &bypassKey, const QString &userCookie,
                           const QString &sessionID, int agent, const QString &version,
                           int playerType, int forcedLanguage);
    void getChannelInfo(int userID, const QString &deviceCaps, const QString &version, int agent);
    void getProfiles(int userID, const QString &deviceCaps, const QString &version, int agent);
    void createProfile(int userID, const QString &name, const QString &channelsOrder);
    void changeProfile(int profileID, int userID, const QString &name,
                       const QString &channelsOrder);
    void delProfile(int profileID, int userID);
    void terminateSession(const QString &sessionID);
    void getBookmarks(int userID);
    void getBookmarkByGUID(const QString &guid);
    void saveBookmark(int userID, int channelID, int day, int streamTime, int encoderTaskID,
                      const QString &title, int saveForSelf,
                      const std::optional<QString> &otherUserEmail,
                      const std::optional<QString> &sendToEmail,
                      const std::optional<QString> &emailSubject,
                      const std::optional<QString> &link);
    void delBookmark(int bookmarkID);
    void getBookmarkEmails(int userID);
    void delBookmarkEmail(int emailID);
    void getServerTime();
    void getServerListForTest(int kind);

    void getUserContact(int userID);
    void getCountryList(int language);
    void getStateList();
    void addEditContact(int userID, const std::array<QString, 7> &contact);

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
