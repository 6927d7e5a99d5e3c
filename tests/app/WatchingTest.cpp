/*
 * Checks what keys, clicks and events of the stream do once the player has started: pausing,
 * winding, zapping, opening windows and playing again what ended or was refused. Tests usually
 * bring a channel up by its number and read the effect from the playback status, the overlays, the
 * pop-ups and the stored settings. Where a stream must load once or not at all, engine.openCount
 * is compared with its value just before the action. Pauses between keys matter, because two quick
 * presses or clicks can mean something other than two single ones.
 */
#include "app/controller/ChannelCoordinator.h"
#include "app/controller/OnVideoIndicators.h"
#include "app/controller/PlayDispatch.h"
#include "app/controller/Screens.h"
#include "app/menu/ControlMenu.h"
#include "channels/ChannelListScreen.h"
#include "channels/UnlockChannel.h"
#include "core/AlertDialog.h"
#include "core/overlays/JexPlayerInfoScreen.h"
#include "notices/Help.h"
#include "platform/media/BarButton.h"
#include "platform/media/ControlBar.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Keys.h"
#include "player/ControlBarHost.h"
#include "player/TouchInfoScreen.h"
#include "stream/QivStreamNetStream.h"
#include "stream/QivStreamResource.h"
#include "support/app/AppTest.h"
#include "support/base/Printers.h"
#include "support/remote/Remote.h"
#include "userpanel/UserPanel.h"

#include <QLabel>

#include <gmock/gmock.h>

namespace orvelin::test {
namespace {

using namespace GlobalConsts;

struct Watching : AppTest
{
    // Types the channel's number as two digits: 7 becomes 0 and 7, 15 becomes 1 and 5. This works
    // for numbers up to 99. It does not wait for playback, and it hides the function of the same
    // name that types text, which is why that one is called as test::type.
    void type(int channelID)
    {
        const int number = menu().ctrlChannels().getChannelButton(channelID).shortcutNumber;
        command({digitKey(number / 10), digitKey(number % 10)});
    }

    // For channels that play straight away. Where a box or a PIN comes first, tests call type()
    // and handle the window themselves.
    void watch(int channelID)
    {
        type(channelID);
        ASSERT_TRUE(reachPlaying(channelID));
    }

    /// The connection of the stream in the service's own protocol, which is to be playing.
    QivStreamNetStream *netStream() const { return player().streamResource().netStream; }

    double second() const { return player().playbackStatus().currentStreamTime; }
    VideoOverlays &overlays() const { return app->core().videoOverlays; }

    /// Progressive streams from servers that end each after a few seconds, with an answer to the
    /// status query that leaves no more to do than to stop.
    void startWithStreamsThatRunOut(int style)
    {
        // The search for a transport is switched off so that the player stays with the progressive
        // one.
        storeSettings([](SettingsModel &settings) {
            settings.connProtocol4 = SettingsModel::CONN_PROT_HSP;
            settings.connProtocolAutoFind = 0;
        });
        // All three servers get the limit, so it does not matter which of them delivers the
        // channel.
        for (auto *server : {&service.mainServer, &service.altServer, &service.supplServer})
            server->closeAfter(kSecondsBeforeTheEnd);
        startUp(style);
    }

    // Waits up to a minute, far more than the 6 seconds after which the servers close. The result
    // has to be checked, as a stream that goes on would spoil the steps that follow.
    [[nodiscard]] bool runsOut()
    {
        return reach([this] { return player().hasNothingLoaded(); }, 60s);
    }

    static constexpr int kSecondsBeforeTheEnd = 6;
};

TEST_F(Watching, KeysPauseJumpInformAndZap)
{
    startUp();
    watch(devserver::kPlainChannel);
    EXPECT_FALSE(menu().isEpgPanelVisible());

    command({Key::Space});
    EXPECT_TRUE(player().playbackStatus().paused());
    command({Key::Enter});
    ASSERT_TRUE(reachPlaying(devserver::kPlainChannel));

    const double before = second();
    command({Key::Left, Key::Left});
    EXPECT_TRUE(overlays().playerAction());
    // The lower bound matters: a position of 0 is also smaller than the earlier one and would end
    // the wait before the stream has resumed.
    ASSERT_TRUE(reach([&] { return second() > 0 && second() < before; }));
    // Two presses wind back 60 seconds together, 30 for each, with 5 seconds allowed for what has
    // played meanwhile.
    EXPECT_NEAR(second(), before - 60, 5);

    pass(6s);
    command({Key::Up});
    EXPECT_TRUE(overlays().channelInfo());
    screenshot("app-info");

    command({Key::PageUp});
    EXPECT_TRUE(reachPlaying(devserver::kTwoLanguageChannel));
    command({Key::A, Key::A});
    EXPECT_EQ(player().getAudioLangNdx(), 2);
}

TEST_F(Watching, BackOpensAndClosesWhatIsOnTop)
{
    startUp();
    command({Key::Back});
    EXPECT_TRUE(menu().isEpgPanelVisible()) << "it may not close while nothing plays";
    watch(devserver::kPlainChannel);

    command({Key::Back});
    EXPECT_TRUE(menu().isEpgPanelVisible());
    // Keeps the two presses of Back apart. Sent together, as further down, they open the menu and
    // do not toggle the guide.
    pass(1s);
    command({Key::Back});
    EXPECT_FALSE(menu().isEpgPanelVisible());

    command({Key::Back, Key::Back});
    EXPECT_TRUE(popUp<ControlMenu>());
    command({Key::Back});
    command({Key::Slash});
    ASSERT_TRUE(await<Help>());
    pass(500ms);
    command({Key::Slash});
    pass(2s);
    EXPECT_TRUE(stage.popUps().visibleModal().isEmpty());
    EXPECT_TRUE(player().playbackStatus().playing());
}

TEST_F(Watching, TheNarrowRoutingTestsFindTheGuideTheListTheMenuAndThePanel)
{
    startUp();
    watch(devserver::kPlainChannel);
    Screens &screens = menu().screens();
    const KeyEvent down(KeyEvent::Down, Key::Down);
    EXPECT_FALSE(screens.isComboEPGVisible(down));
    EXPECT_FALSE(screens.isMenuOrChanListVisible());
    EXPECT_EQ(menu().playback().getPlayingItemChannelID(), devserver::kPlainChannel);
    EXPECT_FALSE(menu().channelList().isChannelActive_(devserver::kPlainChannel)) << "no bar";

    command({Key::I});
    ASSERT_TRUE(menu().isEpgPanelVisible());
    // Puts the keys on the player on purpose. The query that follows does more than answer: when
    // it finds the guide it also moves the focus into it, and this is checked as well.
    Focus::set(&player());
    EXPECT_TRUE(screens.isComboEPGVisible(down));
    EXPECT_TRUE(Focus::isWithin(menu().guide()));
    pass(1s);
    command({Key::I});
    ASSERT_FALSE(menu().isEpgPanelVisible());

    command({Key::K});
    auto *list = await<ChannelListScreen>();
    ASSERT_TRUE(list);
    pass(1s);
    Focus::set(&player());
    EXPECT_TRUE(screens.isMenuOrChanListVisible());
    EXPECT_TRUE(Focus::isWithin(list));
    command({Key::Back});
    ASSERT_TRUE(reach([this] { return !popUp<ChannelListScreen>(); }));

    command({Key::M});
    auto *controlMenu = await<ControlMenu>();
    ASSERT_TRUE(controlMenu);
    pass(1s);
    // Gives a known starting point. Called with a key, the query passes it on to the menu, so the
    // focus must end on another item than the first.
    controlMenu->focusMenu();
    const QWidget *first = Focus::current();
    EXPECT_TRUE(screens.isMenuOrChanListVisible(Key::Down));
    EXPECT_TRUE(Focus::isWithin(controlMenu));
    EXPECT_NE(Focus::current(), first);
    command({Key::M});
    ASSERT_TRUE(reach([this] { return !popUp<ControlMenu>(); }));

    command({Key::N});
    ASSERT_TRUE(await<UserPanel>());
    pass(1s);
    // An open user panel does not count as menu or channel list, and the query must leave the
    // focus where it is.
    EXPECT_FALSE(screens.isMenuOrChanListVisible()) << "its tab still takes the key";
    EXPECT_TRUE(Focus::isWithin(popUp<UserPanel>()));
}

TEST_F(Watching, AChoiceInTheChannelListPlaysOnceAndDoesNotPause)
{
    startUp();
    watch(devserver::kPlainChannel);
    command({Key::K});
    ASSERT_TRUE(await<ChannelListScreen>());
    pass(1s);
    // Counted before the choice is made. One more load at the end shows that Enter played the
    // channel once, and the 3 seconds let a stray second load or a pause come to light.
    const int loads = engine.openCount;
    command({Key::Right});
    command({Key::Enter});
    ASSERT_TRUE(reachPlaying(devserver::kTwoLanguageChannel));
    pass(3s);
    EXPECT_FALSE(popUp<ChannelListScreen>());
    EXPECT_TRUE(player().playbackStatus().playing());
    EXPECT_EQ(engine.openCount, loads + 1);
}

TEST_F(Watching, ALockedChannelPlaysOnlyAfterItsPin)
{
    startUp();
    watch(devserver::kPlainChannel);
    type(devserver::kLockedChannel);
    ASSERT_TRUE(await<UnlockChannel>());
    pass(1s);
    command({Key::Escape});
    // Refusing the PIN does not bring back the channel that was playing: playback has stopped and
    // the guide is there to choose from.
    EXPECT_TRUE(menu().isEpgPanelVisible());
    EXPECT_FALSE(player().playbackStatus().playing());

    type(devserver::kLockedChannel);
    ASSERT_TRUE(await<UnlockChannel>());
    pass(1s);
    test::type(service.account().pin);
    command({Key::Down, Key::Enter});
    EXPECT_TRUE(reachPlaying(devserver::kLockedChannel));
}

TEST_F(Watching, TheTelevisionsStoppedBarPlaysWhatStoppedAgainAsAChoiceWould)
{
    startWithStreamsThatRunOut(GUI_STYLE_STB);
    watch(devserver::kPlainChannel);
    const auto playButton = [this] {
        click(player().findChild<ControlBar *>()->button(ControlBar::Control::PlayPause));
    };
    // Three ways to ask for the same thing, each of which must load the ended channel exactly
    // once.
    const std::pair<const char *, std::function<void()>> presses[] = {
        {"Enter", [this] { command({Key::Enter}); }},
        {"Space", [this] { command({Key::Space}); }},
        {"the play button", playButton},
    };
    for (const auto &[name, press] : presses) {
        SCOPED_TRACE(name);
        // Waits for the end of the stream that the previous pass, or watch() for the first one,
        // has started.
        ASSERT_TRUE(runsOut());
        pass(1s);
        const int loads = engine.openCount;
        press();
        ASSERT_TRUE(reachPlaying(devserver::kPlainChannel));
        EXPECT_EQ(engine.openCount, loads + 1);
    }

    // A locked channel that was refused is asked for again, behind its PIN.
    type(devserver::kLockedChannel);
    ASSERT_TRUE(await<UnlockChannel>());
    pass(1s);
    command({Key::Escape});
    ASSERT_TRUE(menu().isEpgPanelVisible());
    // The first Escape refused the PIN and brought up the guide, this one closes the guide. Enter
    // then reaches the player and asks for the refused channel, not for the one that played
    // before.
    command({Key::Escape});
    ASSERT_FALSE(menu().isEpgPanelVisible());
    pass(1s);
    ASSERT_FALSE(popUp<UnlockChannel>());
    command({Key::Enter});
    ASSERT_TRUE(await<UnlockChannel>());
    pass(1s);
    test::type(service.account().pin);
    command({Key::Down, Key::Enter});
    EXPECT_TRUE(reachPlaying(devserver::kLockedChannel));
}

TEST_F(Watching, TheWebLayoutLeavesItsPanelsToChooseAgainFrom)
{
    startWithStreamsThatRunOut(GUI_STYLE_WEB);
    watch(devserver::kPlainChannel);
    command({Key::I});
    // The guide has to be closed first; otherwise its being visible after the end would prove
    // nothing.
    ASSERT_FALSE(menu().isEpgPanelVisible());
    ASSERT_TRUE(runsOut());
    pass(1s);
    EXPECT_TRUE(menu().isEpgPanelVisible());

    // A channel refused while another plays leaves the bar up beneath the panels, and still
    // nothing but a choice in them plays again.
    watch(devserver::kPlainChannel);
    type(devserver::kLockedChannel);
    ASSERT_TRUE(await<UnlockChannel>());
    pass(1s);
    command({Key::Escape});
    ASSERT_FALSE(popUp<UnlockChannel>());
    command({Key::I});
    ASSERT_FALSE(menu().isEpgPanelVisible());
    ASSERT_TRUE(player().findChild<ControlBarHost *>()->isVisible());
    const int loads = engine.openCount;
    for (const Key key : {Key::Enter, Key::Space})
        command({key});
    // Leaves time for a late load or PIN window. Both would mean that a key had started playback.
    pass(5s);
    EXPECT_EQ(engine.openCount, loads);
    EXPECT_FALSE(popUp<UnlockChannel>());
}

TEST_F(Watching, APreviewStopsAfterFifteenSecondsUnlessItIsLeft)
{
    startUp();
    type(devserver::kPreviewChannel);
    EXPECT_TRUE(dismissBox().contains(" 15 "));
    watch(devserver::kPlainChannel);
    // One second longer than the preview's 15, so a limit that survived the change of channel
    // would stop this one.
    pass(16s);
    EXPECT_TRUE(player().playbackStatus().playing());

    // This time the preview is not left, and after its 15 seconds nothing plays.
    type(devserver::kPreviewChannel);
    dismissBox();
    ASSERT_TRUE(reachPlaying(devserver::kPreviewChannel));
    pass(15s);
    EXPECT_FALSE(player().playbackStatus().playing());
}

TEST_F(Watching, AKeyHeldInAMessageBoxStaysThere)
{
    startUp();
    watch(devserver::kPlainChannel);
    ASSERT_TRUE(AlertDialog::showInfo(u"Held"_s));
    pass(500ms);
    keyDown(Key::Right);
    // The repeats of a held key. Neither they nor the release may wind the stream beneath the box.
    for (int i = 0; i < 5; ++i)
        keyDown(Key::Right, true);
    keyUp(Key::Right);
    pass(1s);
    EXPECT_FALSE(overlays().playerAction()) << "no winding beneath the box";

    press(Key::Enter);
    ASSERT_TRUE(reach([this] { return !popUp<AlertDialog>(); }));
    command({Key::Space});
    EXPECT_TRUE(player().playbackStatus().paused()) << "the next key is a command of its own";
}

TEST_F(Watching, AWindowThatOpensWhileAClickOnThePictureWaitsStaysOnTopWithTheKeys)
{
    startUp();
    watch(devserver::kPlainChannel);
    ASSERT_FALSE(menu().isEpgPanelVisible());
    // A single click brings up the guide once the time for a second one has passed, here when the
    // menu is open.
    click(&player());
    // Comes while the click still waits for a possible second one, so the menu opens first and the
    // guide after it. The guide must then appear beneath the menu and leave it the keys.
    press(Key::M);
    pass(1s);
    auto *controlMenu = popUp<ControlMenu>();
    ASSERT_TRUE(controlMenu);
    EXPECT_TRUE(menu().isEpgPanelVisible());
    EXPECT_EQ(stage.popUps().topMostModal(), controlMenu);
    EXPECT_TRUE(Focus::isWithin(controlMenu));
    screenshot(u"window-over-the-guide"_s);

    command({Key::Back});
    EXPECT_FALSE(popUp<ControlMenu>());
}

TEST_F(Watching, WindingAddsUpAcrossRestartsOfItsCount)
{
    startUp();
    // Offsets add up within one count: 10, 20 and 30 are a single wind of 30 seconds. The fall to
    // 5 starts a new count, so the total is 30 + 5 = 35.
    for (const double offset : {10, 20, 30, 5})
        menu().indicators().showPlayerActionFFRW({}, {}, offset);
    QStringList texts;
    for (const QLabel *label : overlays().playerAction()->findChildren<QLabel *>())
        texts.append(label->text().trimmed());
    EXPECT_THAT(texts, testing::Contains("00:35"));
}

TEST_F(Watching, CaptionsShowExceptUnderTheMenu)
{
    startUp();
    watch(devserver::kCaptionedChannel);
    ASSERT_TRUE(reach([&] { return overlays().caption(); }));
    screenshot("app-caption");
    command({Key::M});
    pass(11s);
    // The expected result is a wait that runs out: for these 11 seconds no caption may turn up,
    // which is stricter than a single look.
    EXPECT_FALSE(reach([&] { return overlays().caption(); }, 11s));
}

TEST_F(Watching, ATapShowsTheTouchRegionsForHalfASecond)
{
    storeSettings([](SettingsModel &settings) { settings.mobileMode2 = 1; });
    startUp();
    watch(devserver::kPlainChannel);
    click(&player(), QPoint(stage.width() * 3 / 10, stage.height() / 2));
    ASSERT_TRUE(await<TouchInfoScreen>());
    pass(1200ms);
    // Searched among the stage's children, so the overlay has to be deleted and not merely hidden.
    EXPECT_FALSE(stage.findChild<TouchInfoScreen *>());
}

TEST_F(Watching, TheTransportThatTheStreamFindsIsStored)
{
    storeSettings([](SettingsModel &settings) {
        settings.connProtocol4 = SettingsModel::CONN_PROT_SOCK_HDR_D;
        settings.connProtocolAutoFind = 1;
    });
    startUp();
    watch(devserver::kPlainChannel);
    ASSERT_TRUE(netStream());
    // The test reports the found transport itself, so no real search is needed. The raw socket
    // must be stored as the setting without headers, and the search switched off, at once and
    // without a wait.
    emit netStream()->qivProtoChangedEvent({.eventCode = int(Transport::RawSocket)});
    EXPECT_EQ(storedSettings().connProtocol4, SettingsModel::CONN_PROT_SOCK_NO_HDR_D);
    EXPECT_EQ(storedSettings().connProtocolAutoFind, 0);
}

TEST_F(Watching, ARegisteredUsersViewingTimeEndsInARestart)
{
    startUp();
    watch(devserver::kPlainChannel);
    ASSERT_TRUE(netStream());
    // Registered without a subscription, a user may watch for a limited time.
    menu().userInfo().setAsRegistered();
    emit netStream()->qivStreamEvent({.eventType = QivStreamEvent::TYPE_SEC_ERRORS_});
    EXPECT_TRUE(dismissBox().startsWith(qtTrId("lmp.message2a")));
    EXPECT_TRUE(reach([this] { return desktop.restarts > 0; }));
}

} // namespace
} // namespace orvelin::test
