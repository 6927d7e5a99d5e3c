/*
 * Follows an expired account from the notice into the user panel, where a coupon renews it and the
 * player restarts.
 */
#include "notices/Notification.h"
#include "support/app/AppTest.h"
#include "support/base/Printers.h"
#include "support/remote/Remote.h"
#include "userpanel/UserPanel.h"

namespace orvelin::test {
namespace {

using enum Key;
using OwnBuild = AppTest;

TEST_F(OwnBuild, AFreeCouponRenewsAnExpiredAccountAndRestartsThePlayer)
{
    storeSettings([](SettingsModel &settings) { settings.languageID = GlobalConsts::LANGUAGE_EN; });
    rememberLogin(GlobalConsts::GUI_STYLE_STB, devserver::kExpired);
    launch({}, GlobalConsts::AGENT_QIV);
    ASSERT_TRUE(await<Notification>());
    pass(1s);
    press(Enter);
    // The key presses below count from the focused currency, so they must wait until the panel has
    // loaded and the splash is gone.
    ASSERT_TRUE(reach([this] {
        return popUp<UserPanel>() && popUp<UserPanel>()->isLoaded() && !app->core().busy.splash()
               && focusedCaption() == u"€ (EUR)";
    }));
    pass(1s);
    screenshot(u"subscription-app"_s);

    press(Down, 4);
    press(Enter);
    typeOnScreen(u"giftcard"_s);
    pressOnScreen(KeyboardLayout::Execute);
    press({Right, Enter});
    // The first box asks for confirmation; dismissing it brings the second, which reports success.
    EXPECT_TRUE(dismissBox().endsWith(u"Activate?"));
    EXPECT_EQ(dismissBox(), qtTrId("pay.coupon.success"));
    EXPECT_TRUE(reach([this] { return desktop.restarts > 0; }));
    EXPECT_TRUE(service.state.isSubscribed(devserver::kExpired));
}

} // namespace
} // namespace orvelin::test
