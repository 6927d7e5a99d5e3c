/*
 * Checks two windows of the player: the message box, with its keys and its height, and the touch
 * help, with the pictures in its columns. Message boxes are made modal through the stage's
 * pop-ups, so keys meant for them must not reach listeners on the stage. The touch help asks the
 * shell for its state when init() runs, so what it shows depends on whether playback is on at that
 * moment.
 */
#include "ShellTest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Keys.h"
#include "player/PlayerMessage.h"
#include "player/TouchInfoScreen.h"
#include "support/base/SignalLog.h"
#include "support/base/Tracing.h"

namespace orvelin::test {
namespace {

class PlayerWindows : public ShellTest
{
protected:
    PlayerMessage *showMessage(const QString &text)
    {
        auto *window = stage.popUps().create<PlayerMessage>(Modality::Modal);
        window->setValues(text, u"Attention"_s);
        settle();
        return window;
    }
};

TEST_F(PlayerWindows, AMessageClosesOnceByItsKeysAndLetsNoneThrough)
{
    // Counts presses and releases alike, so a release that reaches the stage after its press has
    // closed the box would show as well.
    int leaked = 0;
    QObject listener;
    Keys::onDown(&stage, &listener, [&](KeyEvent &) { ++leaked; });
    Keys::onUp(&stage, &listener, [&](KeyEvent &) { ++leaked; });

    for (const Key key : {Key::Enter, Key::Escape, Key::Search, Key::Back}) {
        const SignalLog closed(showMessage(u"Hello"_s), &PlayerMessage::closeMsg);
        // Other keys neither close the box nor get through to the stage.
        press({Key::A, Key::Down});
        EXPECT_EQ(closed.count(), 0);
        press(key);
        EXPECT_EQ(closed.count(), 1);
        EXPECT_TRUE(stage.popUps().all().isEmpty());
    }
    EXPECT_EQ(leaked, 0);
}

TEST_F(PlayerWindows, AMessageIsAsTallAsItsText)
{
    const int empty = showMessage({})->height();
    EXPECT_GT(showMessage(u"line\n"_s.repeated(60))->height(), stage.height());
    // The empty box and the long one are both still open, hence two presses.
    press({Key::Enter, Key::Enter});

    const PlayerMessage *window = showMessage(
        u"Dear viewer, the <b>archive</b> will be unavailable on Tuesday between two and four in "
        u"the "
        "morning, while we move it to faster servers.\nLive channels are not affected."_s);
    EXPECT_GT(window->height(), empty + 30);
    EXPECT_EQ(window->width(), 450);
    screenshot(u"player-message"_s);
}

TEST_F(PlayerWindows, TheTouchHelpShowsTheJumpsOnlyDuringPlayback)
{
    // Counts the columns that have a picture, that is those whose icon is not null.
    const auto pictures = [](const TouchInfoScreen &screen) {
        return std::ranges::count(screen.columnPictures(), false, &QIcon::isNull);
    };
    start();
    watch(1, 100);
    auto *help = stage.popUps().create<TouchInfoScreen>(Modality::Modeless);
    help->init(540, 960, shell());
    clock.advance(300ms);
    screenshot(u"player-touch-help"_s);
    // Five columns of 960 / 5 = 192 units and three rows of 540 / 3 = 180: column 4 begins at 4 *
    // 192 = 768.
    EXPECT_EQ(help->columnRect(4), QRect(768, 180, 192, 180));

    shell().togglePlayerPause();
    help->init(540, 960, shell());
    // A screen that showed the jumps before keeps its five pictures through a pause, while a new
    // one made during the pause has just one.
    EXPECT_EQ(pictures(*help), 5);
    TouchInfoScreen fresh(&stage);
    fresh.init(540, 960, shell());
    EXPECT_EQ(pictures(fresh), 1);
    // Announces the failed check that index 7 sets off. The call still returns, with an empty
    // picture.
    const ExpectedCheck outsideTheTable("index >= 0 && index < std::ssize(kTouchHelpPictures)");
    EXPECT_TRUE(shell().getJumDisplayObject(7).isNull());
}

} // namespace
} // namespace orvelin::test
