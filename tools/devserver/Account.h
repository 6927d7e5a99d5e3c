#pragma once

#include "devserver/Recording.h"

#include <QDate>
#include <QStringList>

#include <vector>

namespace orvelin::devserver {

struct Profile
{
    int id = 0;
    QString name;
    QString channelOrder;
};

struct Bookmark
{
    int id = 0;
    QString guid;
    Recording recording;
    int second = 0; ///< Of the recording.
    QString title;
    QString senderEmail = {}; ///< Set if another user made it.
    bool listed = true;       ///< Otherwise it can be reached by its link only.
};

struct BookmarkEmail
{
    int id = 0;
    QString address;
    bool otherUser = false;
};

struct Account
{
    enum class State { Enabled, Unconfirmed, Disabled };

    int id = 0;
    QString email;
    QString password;
    QString pin = QStringLiteral("2468");
    State state = State::Enabled;
    bool administrator = false;
    QDate subscriptionEnd = {};      ///< Invalid if there has never been a subscription.
    QString recurringPaymentId = {}; ///< Empty if none runs.
    QString loginToken = {};
    QString defaultOrder = {}; ///< The channel order of profile 0, once changed.
    std::vector<Profile> profiles = {};
    std::vector<Bookmark> bookmarks = {};
    std::vector<BookmarkEmail> bookmarkEmails = {};
    std::vector<int> usedCoupons = {};
    QStringList contact = {};
};

// The user ids of the accounts that the service starts with.
constexpr int kSubscriber = 1000;
constexpr int kAdministrator = 1001;
constexpr int kExpired = 1002;
constexpr int kDisabled = 1003;
constexpr int kUnconfirmed = 1004;

/// The user id that viewers send before a login.
constexpr int kDemoUser = -1;

} // namespace orvelin::devserver
