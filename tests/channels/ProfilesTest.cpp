/*
 * Tests the profiles, which are named channel orders, from both sides: the strip above the channel
 * list, where they are switched, renamed and deleted, and the dialog that names a new one. Stored
 * profiles are set in the service before the load, keys drive the screen, and the results are read
 * from the model, the player settings and the calls the service received. Changes count once the
 * service has answered, so tests wait for the answer before they check them.
 */
#include "ChannelScreenTest.h"
#include "channels/ChannelListHiRes.h"
#include "channels/ProfileNameChange.h"
#include "channels/lists/ProfileViewer.h"
#include "platform/base/Texts.h"
#include "platform/ui/Focus.h"
#include "support/remote/Remote.h"

#include <gmock/gmock.h>

namespace orvelin::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class ProfileStrip : public ChannelScreenTest
{
protected:
    void openWithTwoProfiles()
    {
        // Has to come before openList, which loads the profiles. The two Ups then take the keys
        // from the tiles to the strip.
        storedProfiles() = {{7, u"Sport"_s, u"3,2"_s}, {8, u"Детские каналы"_s, u"5"_s}};
        list = openList<ChannelListHiRes>(1);
        press(Key::Up, 2);
    }

    ChannelListHiRes *list = nullptr;
};

TEST_F(ProfileStrip, StepsThroughTheProfilesAndBackToTheDefaultOrder)
{
    openWithTwoProfiles();
    const SignalLog reordered(&model, &ControlChannels::recreateChannelButtons);
    press(Key::Enter);
    // Profile 7 lists 3 and 2, and the channels it does not name follow, starting with 1.
    EXPECT_THAT(firstIDs(3), ElementsAre(3, 2, 1));
    EXPECT_EQ(playerSettings().profileID, 7);
    EXPECT_TRUE(model.profileIDChanged());

    press({Key::Right, Key::Enter});
    EXPECT_EQ(playerSettings().profileID, 8);
    screenshot(u"list-stb-profile"_s);

    press(Key::Enter, 2);
    EXPECT_THAT(firstIDs(3), ElementsAre(1, 2, 3));
    EXPECT_EQ(playerSettings().profileID, 0);
    // One signal for each of the four Enters.
    EXPECT_EQ(reordered.count(), 4);

    // Down gives the keys back to the tiles, where channel 1 is still selected, so Right leads to
    // 2.
    press({Key::Down, Key::Right});
    EXPECT_EQ(selectedID(), 2);
}

TEST_F(ProfileStrip, WithOnlyTheDefaultProfileTheKeysStayTheLists)
{
    openList<ChannelListHiRes>(1);
    // There is no other profile to switch to, so the Ups change nothing, Right goes from channel 1
    // to 2, and Enter chooses it.
    press({Key::Up, Key::Up, Key::Right, Key::Enter});
    clock.advance(300ms);
    EXPECT_THAT(chosen, ElementsAre(Choice{1, 1, 2}));
}

TEST_F(ProfileStrip, ShowsANewNameOnceTheServiceHasAcceptedIt)
{
    openWithTwoProfiles();
    press({Key::Enter, Key::Right, Key::Right, Key::Enter});
    auto *dialog = popUp<ProfileNameChange>();
    ASSERT_TRUE(dialog);
    fill(dialog, {u" Football"_s});
    press(Key::Enter);
    // The answer has not come yet, so the strip must still show the old name.
    EXPECT_EQ(list->profileView()->profileName(), u"Sport"_s);

    ASSERT_TRUE(waitFor([&] { return !popUp<ProfileNameChange>(); }));
    EXPECT_EQ(service.waitForCall(u"changeProfile"_s),
              (ValueList{7, user.userID, " Football", ""}));
    EXPECT_EQ(list->profileView()->profileName(), u" Football"_s);
    EXPECT_EQ(Focus::current(), list);
}

TEST_F(ProfileStrip, DeletingFallsBackToTheProfileBefore)
{
    openWithTwoProfiles();
    press({Key::Enter, Key::Right, Key::Enter});
    press({Key::Right, Key::Right, Key::Enter, Key::Enter});
    EXPECT_EQ(service.waitForCall(u"delProfile"_s), (ValueList{8, user.userID}));
    clock.advance(200ms);
    EXPECT_EQ(model.profilesArray().size(), 2);
    // Profile 8 was in use when it was deleted. Profile 7 takes over together with its order, and
    // the keys return to the list.
    EXPECT_EQ(playerSettings().profileID, 7);
    EXPECT_THAT(firstIDs(2), ElementsAre(3, 2));
    EXPECT_EQ(Focus::current(), list);
}

class NewProfile : public ChannelScreenTest
{
protected:
    // Moves channel 3 to the front first, so that there is an unsaved order for the dialog to
    // store or drop. No list is opened.
    ProfileNameChange *reorderAndAsk()
    {
        load();
        model.moveChannel(3, 1);
        return ProfileNameChange::askForNewProfile(core(), model, playerSettings(), u"Profilis-1"_s,
                                                   user.userID);
    }
};

TEST_F(NewProfile, IsCreatedWithTheUsersOrder)
{
    Texts::setLocale(u"ru_RU"_s);
    reorderAndAsk();
    screenshot(u"profile-name"_s);
    // The Russian texts are for the screenshot alone. Enter then accepts the suggested name as it
    // stands.
    Texts::setLocale(u"en_US"_s);
    press(Key::Enter);
    ASSERT_TRUE(waitFor([&] { return model.profilesArray().size() == 2; }));
    EXPECT_EQ(storedProfiles().back().name, u"Profilis-1"_s);
    EXPECT_TRUE(storedProfiles().back().channelOrder.startsWith(u"3,1,2,"));
}

TEST_F(NewProfile, BackOnAButtonDropsTheOrder)
{
    reorderAndAsk();
    // Closing without a name also undoes the move, so 3 goes back behind 2.
    press(Key::Back);
    EXPECT_FALSE(popUp<ProfileNameChange>());
    EXPECT_THAT(firstIDs(3), ElementsAre(1, 2, 3));
}

TEST_F(NewProfile, TheKeyboardCannotSaveABlankName)
{
    fill(reorderAndAsk(), {u" "_s});
    press({Key::Up, Key::Right, Key::Enter});
    pressOnScreen(KeyboardLayout::Execute);
    // No splash means that no request was started, and the dialog stays open for another name.
    EXPECT_FALSE(core().busy.splash());
    EXPECT_TRUE(popUp<ProfileNameChange>());
}

TEST_F(NewProfile, ARefusalOrAFaultEndsTheSplashAndAllowsAnotherTry)
{
    reorderAndAsk();
    service.gateway.answerWith(u"changeProfile"_s, ValueRecord{{u"RESULT_ID"_s, -1}});
    press(Key::Enter);
    EXPECT_THAT(dismissBox().toStdString(), HasSubstr("Returned ERROR"));
    EXPECT_FALSE(core().busy.splash());

    // The canned refusal is taken back before the fault is set, so that each attempt meets one
    // kind of failure. The same dialog must accept Enter all three times.
    service.gateway.restoreAnswers();
    service.gateway.fail(u"changeProfile"_s);
    press(Key::Enter);
    EXPECT_THAT(dismissBox().toStdString(), EndsWith(" #7"));

    service.gateway.heal();
    press(Key::Enter);
    EXPECT_TRUE(waitFor([&] { return model.profilesArray().size() == 2; }));
}

} // namespace
} // namespace orvelin::test
