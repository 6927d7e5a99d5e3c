#include "account/UserInfoVO.h"
#include "support/base/Printers.h"

#include <gmock/gmock.h>

namespace orvelin::test {
namespace {

TEST(UserInfo, TheAnswerDecidesTheMode)
{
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

TEST(UserInfo, AnEmptyPinOrMessageKeepsTheEarlierOne)
{
    UserInfoVO user(u"135790"_s);
    user.setValues(ValueRecord{{u"UCODE"_s, ""}, {u"PLAYER_MESSAGE"_s, "Hello"}});
    EXPECT_EQ(user.pinCode(), u"135790"_s);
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
    EXPECT_EQ(user.pinCode(), u"135790"_s);
    EXPECT_EQ(user.sessionUID().size(), 36);
    EXPECT_TRUE(user.demoExpired);
}

} // namespace
} // namespace orvelin::test
