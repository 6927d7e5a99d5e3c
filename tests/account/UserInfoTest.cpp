/*
 * Feeds service answers to UserInfoVO::setValues() and reads back what they make of the user. An
 * object keeps its state from one answer to the next, so the tests check both what a later answer
 * replaces and what survives it, setAsDemo() or clear().
 */
#include "account/UserInfoVO.h"
#include "support/base/Printers.h"

#include <gmock/gmock.h>

namespace orvelin::test {
namespace {

TEST(UserInfo, TheAnswerDecidesTheMode)
{
    // IS_ADMIN 1 gives the subscribed mode even without a subscription. The text "1" counts like
    // the number, but 2 makes neither an admin nor a subscriber.
    const struct
    {
        Value admin, subscription;
        int mode;
        bool isAdmin;
    } cases[] = {
        {1, 0, UserInfoVO::USER_MODE_SUBSCRIBED, true},
        {0, "1", UserInfoVO::USER_MODE_SUBSCRIBED, false},
        {2, 2, UserInfoVO::USER_MODE_REGISTERED, false},
        {nullptr, nullptr, UserInfoVO::USER_MODE_REGISTERED, false},
    };
    for (const auto &c : cases) {
        UserInfoVO user;
        user.setValues(
            ValueRecord{{u"IS_ADMIN"_s, c.admin}, {u"HAS_SUBSCRIPTION"_s, c.subscription}});
        EXPECT_EQ(user.userMode(), c.mode);
        EXPECT_EQ(user.isAdmin(), c.isAdmin);
    }
}

TEST(UserInfo, AnAdminStaysOneAndTheOtherFlagsFollowTheAnswer)
{
    UserInfoVO user;
    user.setValues(ValueRecord{{u"IS_ADMIN"_s, "1"}, {u"IS_IP_MULTISESSION"_s, 2}});
    EXPECT_FALSE(user.isIpMultisession());
    EXPECT_FALSE(user.isTestVisible());
    // IS_ADMIN 0 does not take the admin flag back, though the mode falls to registered.
    // IS_TEST_VISIBLE is on at 3, while 2 did not switch IS_IP_MULTISESSION on.
    user.setValues(ValueRecord{{u"IS_ADMIN"_s, 0},
                               {u"HAS_SUBSCRIPTION"_s, 0},
                               {u"IS_IP_MULTISESSION"_s, "1"},
                               {u"IS_TEST_VISIBLE"_s, 3},
                               {u"E_MAIL"_s, "viewer@example.com"},
                               {u"SESSION_ID"_s, "s1"}});
    EXPECT_TRUE(user.isAdmin());
    EXPECT_TRUE(user.isRegistered());
    EXPECT_TRUE(user.isIpMultisession());
    EXPECT_TRUE(user.isTestVisible());

    user.setAsDemo();
    EXPECT_TRUE(user.isDemo());
    EXPECT_EQ(user.userID, -1);
    EXPECT_FALSE(user.isIpMultisession());
    EXPECT_EQ(user.eMail, u"viewer@example.com"_s);
    EXPECT_EQ(user.sessionUID(), u"s1"_s);
}

TEST(UserInfo, AnEmptyPinOrMessageKeepsTheEarlierOne)
{
    UserInfoVO user(u"135790"_s);
    user.setValues(ValueRecord{{u"UCODE"_s, ""}, {u"PLAYER_MESSAGE"_s, "Hello"}});
    EXPECT_EQ(user.pinCode(), u"135790"_s);
    // UCODE is text, so the leading zeros stay. The message is missing from this answer and keeps
    // its earlier value.
    user.setValues(ValueRecord{{u"UCODE"_s, "0042"}});
    EXPECT_EQ(user.pinCode(), u"0042"_s);
    EXPECT_EQ(user.playerMessage(), u"Hello"_s);
}

TEST(UserInfo, ClearingForgetsAllButTheExpiredDemo)
{
    UserInfoVO user(u"135790"_s);
    user.setValues(ValueRecord{
        {u"USER_ID"_s, 7}, {u"IS_ADMIN"_s, 1}, {u"UCODE"_s, "0042"}, {u"SESSION_ID"_s, "old"}});
    user.demoExpired = true;
    user.clear();

    EXPECT_EQ(user.userID, -1);
    EXPECT_EQ(user.userMode(), 0);
    EXPECT_FALSE(user.isAdmin());
    // The PIN goes back to the one given to the constructor, not to 0042, and each clear() makes a
    // new session ID.
    EXPECT_EQ(user.pinCode(), u"135790"_s);
    EXPECT_THAT(user.sessionUID().toStdString(),
                testing::MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"));
    EXPECT_TRUE(user.demoExpired);
    const QString first = user.sessionUID();
    user.clear();
    EXPECT_NE(user.sessionUID(), first);
}

} // namespace
} // namespace orvelin::test
