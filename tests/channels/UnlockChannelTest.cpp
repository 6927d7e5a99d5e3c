/*
 * Drives the PIN dialog of a locked channel with remote control keys, from a logged-in account to
 * the dialog's end. The fixture loads the channels, waits for the lock to show and selects the
 * locked channel. ask() then opens the dialog, logs its signals in events in the order they
 * arrive, and removes the dialog as soon as it reports its close.
 */
#include "channels/UnlockChannel.h"

#include "account/UserInfoVO.h"
#include "channels/ControlChannels.h"
#include "core/PopUpUtils.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Keys.h"
#include "support/core/CoreTest.h"
#include "support/remote/Remote.h"

#include <gmock/gmock.h>

namespace orvelin::test {
namespace {

using devserver::kLockedChannel;
using testing::ElementsAre;

class Unlocking : public CoreTest
{
protected:
    Unlocking()
    {
        user.setValues(service.logIn());
        channels.setParamsAndGetInfo(playerSettings(), u""_s, user);
        // The channel data is waited for, so that the selection below finds the button of the
        // locked channel.
        EXPECT_TRUE(waitFor([this] { return channels.isChannelLocked(kLockedChannel); }));
        core().busy.hideGlobalSplash();
        channels.setSelectedChannelButton(channels.getChannelButton(kLockedChannel));
    }

    UnlockChannel *ask()
    {
        auto *dialog = open(new UnlockChannel(playerSettings(), user, channels, kLockedChannel));
        QObject::connect(dialog, &UnlockChannel::unlockChannelClose, [=, this](auto event) {
            // showPanels tells the two endings apart: it is set after Back and clear after the
            // right PIN.
            events.append(event.showPanels ? u"gave up"_s : u"closed"_s);
            PopUpUtils::removePopUp(dialog);
        });
        QObject::connect(dialog, &UnlockChannel::unlockChannel,
                         [this] { events.append(u"play"_s); });
        return dialog;
    }

    UserInfoVO user;
    ControlChannels channels{core()};
    QStringList events;
};

TEST_F(Unlocking, OnlyTheAccountsPinUnlocksAndOnlyUntilTheChannelIsLeft)
{
    ask();
    press({Key::Right, Key::Enter});
    typeOnScreen(u"11111"_s);
    // The delayed focus must not pull the user off the keypad.
    clock.advance(500ms);
    pressOnScreen(KeyboardLayout::Close);
    press({Key::Down, Key::Left, Key::Enter});
    EXPECT_EQ(dismissBox(), qtTrId("cu.errorMsg"));
    EXPECT_TRUE(channels.isChannelLocked(kLockedChannel));

    press({Key::Right, Key::Enter});
    // Four deletions make enough room for the new PIN, although five digits were typed before.
    for (int digit = 0; digit < 4; ++digit)
        pressOnScreen(KeyboardLayout::Delete);
    typeOnScreen(u"2468"_s);
    pressOnScreen(KeyboardLayout::Close);
    press({Key::Down, Key::Left, Key::Enter});
    // The close is reported before the play request, so the dialog is already off the stage when
    // the channel may start.
    EXPECT_THAT(events, ElementsAre(u"closed"_s, u"play"_s));
    EXPECT_FALSE(channels.isChannelLocked(kLockedChannel));

    channels.clickNextChannel();
    EXPECT_TRUE(channels.isChannelLocked(kLockedChannel));
}

TEST_F(Unlocking, BackClosesFromTheFieldOrWhenSentToTheDialog)
{
    ask();
    press(Key::Back);
    clock.advance(1s);

    UnlockChannel *dialog = ask();
    press({Key::Down, Key::Left, Key::Back});
    EXPECT_EQ(focusedCaption(), u"Close"_s);
    // Back on the Close button left the dialog open, so the second entry comes from this release
    // alone, delivered to the dialog itself.
    Keys::send(dialog, KeyEvent::Up, Key::Back);
    EXPECT_THAT(events, ElementsAre(u"gave up"_s, u"gave up"_s));
}

TEST_F(Unlocking, TheFieldWinsTheFocusBackFromTheScreenBeneath)
{
    const UnlockChannel *dialog = ask();
    Focus::set(&stage);
    clock.advance(500ms);
    EXPECT_EQ(Focus::current(), fieldsOf(dialog).first());
}

} // namespace
} // namespace orvelin::test
