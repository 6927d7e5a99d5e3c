/*
 * Sends keys, pointer moves and touches to a stage with a dialog open in it, and checks who hears
 * them, in what order, and where the focus and the cursor end up. A key comes by one of two ways:
 * through the window to the control with the focus, from where it bubbles up to the stage, or
 * raised on the stage directly. Several tests press by one way and release by the other, since a
 * listener is told whether the press went elsewhere. Pauses between keys and the pointer's idle
 * time are made by advancing the fixture's clock.
 */
#include "platform/ui/Button.h"
#include "platform/ui/Focus.h"
#include "platform/ui/FocusRing.h"
#include "platform/ui/Keys.h"
#include "support/base/Printers.h"
#include "support/base/SignalLog.h"
#include "support/ui/StageTest.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointingDevice>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <gmock/gmock.h>

using namespace orvelin;
using namespace orvelin::test;
using testing::ElementsAre;

namespace {

struct Dialog : QWidget
{
    // Member initialisers run before this body, so the controls exist by now although they are
    // declared below.
    Dialog()
    {
        auto *layout = new QVBoxLayout(this);
        for (QWidget *control : std::initializer_list<QWidget *>{field, first, second})
            layout->addWidget(control);
    }

    // Made in another order than they are laid out.
    Button *second = new Button(u"Second"_s, this);
    Button *first = new Button(u"First"_s, this);
    QLineEdit *field = new QLineEdit(this);
};

class StageKeys : public StageTest
{
protected:
    // The dialog is already open here, as members are set before the body runs. A test that sets
    // no focus itself starts from `first`.
    StageKeys() { Focus::set(dialog->first); }

    // Notes each key-down that gets as far as `widget`. The listener keeps the pointer and not a
    // copy of the text, so pass a literal.
    void record(QWidget *widget, const char *name)
    {
        Keys::onDown(widget, &stage, [this, name](KeyEvent &) { heard.push_back(name); });
    }

    std::vector<std::string> heard;
    Dialog *dialog = open(new Dialog);
};

TEST(KeyCodes, DependOnNeitherShiftNorLayout)
{
    const struct
    {
        int qtKey;
        // Says where the key sits, whatever the layout makes of it: the letter Ь at 58 must give
        // 77, the character code of M. The question mark comes with 0, so that case rests on the
        // Qt key alone.
        quint32 scanCode;
        Qt::KeyboardModifiers modifiers;
        int code;
    } cases[] = {
        {Qt::Key_Left, 113, {}, 37},
        {Qt::Key_PageUp, 112, {}, 33},
        {Qt::Key_Menu, 135, {}, 16777234},
        {Qt::Key_Back, 166, {}, 16777238},
        {Qt::Key_Enter, 104, Qt::KeypadModifier, 13},
        {Qt::Key_7, 79, Qt::KeypadModifier, 55},
        {Qt::Key_Asterisk, 63, Qt::KeypadModifier, 0},
        {Qt::Key_Question, 0, Qt::ShiftModifier, 191},
        {u'Ą', 10, {}, 49},
        {u'Ь', 58, {}, 77},
        {u'Ж', 47, {}, 186},
    };
    for (const auto &each : cases) {
        // This constructor is used because it takes the native scan code, which the shorter one
        // leaves at zero.
        const QKeyEvent event(QEvent::KeyPress, each.qtKey, each.modifiers, each.scanCode, 0, 0);
        EXPECT_EQ(keyCode(keyOf(event)), each.code) << each.qtKey;
    }
}

TEST_F(StageKeys, BubbleFromTheControlToTheStageUntilStopped)
{
    record(&stage, "stage");
    record(dialog->first, "control");
    // Two listeners sit on the dialog, and this one is added first. Stopping propagation still
    // lets the second run, while stopping it immediately does not.
    Keys::onDown(dialog, dialog, [](KeyEvent &event) {
        if (event.key() == Key::Menu)
            event.stopPropagation();
        if (event.key() == Key::Back)
            event.stopImmediatePropagation();
    });
    record(dialog, "dialog");

    press({Key::A, Key::Menu, Key::Back});
    // A gets through to all three listeners, Menu ends with the dialog's second and Back before
    // it: 3 + 2 + 1 entries.
    EXPECT_THAT(heard, ElementsAre("control", "dialog", "stage", "control", "dialog", "control"));
}

TEST_F(StageKeys, AHeldKeyGivesDownsAndOneUp)
{
    int ups = 0;
    record(&stage, "down");
    Keys::onUp(&stage, &stage, [&](KeyEvent &) { ++ups; });

    keyDown(Key::Left);
    // The last argument marks the release as a repeat, the kind that some platforms send ahead of
    // each repeated press.
    QKeyEvent repeatedRelease(QEvent::KeyRelease, Qt::Key_Left, {}, {}, true);
    QCoreApplication::sendEvent(stage.windowHandle(), &repeatedRelease);
    keyDown(Key::Left, true);
    keyUp(Key::Left);

    // The press and its repeat each give a down; the only up comes from the real release.
    EXPECT_EQ(heard.size(), 2U);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(Focus::current(), dialog->first);
}

TEST_F(StageKeys, ARepeatThatQtTookForAReleaseGivesNoUp)
{
    Keys::onDown(&stage, &stage, [this](KeyEvent &event) {
        heard.push_back(event.isAutoRepeat() ? "repeat" : "down");
    });
    Keys::onUp(&stage, &stage, [this](KeyEvent &) { heard.push_back("up"); });

    // The release and the press at 600 fall together and make one repeat. Those at 610 and 700 are
    // 90 ms apart, so they are a real up and a new down.
    const std::pair<QEvent::Type, quint64> strokes[] = {
        {QEvent::KeyPress, 100},   {QEvent::KeyRelease, 600}, {QEvent::KeyPress, 600},
        {QEvent::KeyRelease, 610}, {QEvent::KeyPress, 700},   {QEvent::KeyRelease, 790}};
    for (const auto &[type, time] : strokes) {
        QKeyEvent event(type, Qt::Key_Left, {}, 113, 0, 0);
        // The strokes are sent without a pause while the clock stands still, so only these stamps
        // tell a repeat from a new press.
        event.setTimestamp(time);
        QCoreApplication::sendEvent(stage.windowHandle(), &event);
    }
    // No press follows the last release, and that shows only once some time has passed.
    clock.advance(20ms);
    EXPECT_THAT(heard, ElementsAre("down", "repeat", "up", "down", "up"));
}

TEST_F(StageKeys, AKeyRaisedOnTheStageReachesItAloneAndKnowsWhereItsPressWent)
{
    record(dialog->first, "control");
    record(&stage, "stage");
    std::vector<bool> pressedElsewhere;
    Keys::onUp(&stage, &stage,
               [&](KeyEvent &event) { pressedElsewhere.push_back(event.wasPressedElsewhere()); });

    // Raised on the stage, so the control with the focus does not hear it. Its release follows the
    // same way and does not count as pressed elsewhere.
    stage.raiseKey(KeyEvent::Down, Key::Rewind);
    stage.raiseKey(KeyEvent::Up, Key::Rewind);
    keyDown(Key::Digit1);
    stage.raiseKey(KeyEvent::Up, Key::Digit1);
    keyDown(Key::Digit1);
    // The press went to `first`, so with the focus moved on, the release that follows counts as
    // pressed elsewhere.
    Focus::set(dialog->second);
    stage.raiseKey(KeyEvent::Up, Key::Digit1);

    EXPECT_THAT(heard, ElementsAre("stage", "control", "stage", "control", "stage"));
    EXPECT_THAT(pressedElsewhere, ElementsAre(false, false, true));
}

// Back is a key like any other: a control that keeps its key-ups keeps Back's too.
TEST_F(StageKeys, BackBubblesFromTheFocusAndAControlMayKeepIt)
{
    Keys::onUp(dialog->first, dialog, [](KeyEvent &event) { event.consume(); });
    std::vector<std::string> ups;
    for (QWidget *widget : std::initializer_list<QWidget *>{dialog, &stage}) {
        Keys::onUp(widget, widget, [&ups, widget, this](KeyEvent &) {
            ups.push_back(widget == &stage ? "stage" : "window");
        });
    }
    // Adds nothing to the list, since `first` consumes the release before it reaches the dialog.
    press(Key::Back);
    Focus::set(dialog->second);
    press(Key::Back);
    keyDown(Key::Back);
    // Raised on the stage, the release passes the window by, which accounts for the third entry.
    stage.raiseKey(KeyEvent::Up, Key::Back);
    EXPECT_THAT(ups, ElementsAre("window", "stage", "stage"));
}

// A Back does its work once: where its press closed a window, its release counts as pressed
// elsewhere. A Back pressed just before a window opened or took the focus is that window's.
TEST_F(StageKeys, ABackWhosePressClosedItsWindowDoesNothingMore)
{
    const struct
    {
        const char *name;
        /// What the press does, in the window on top, which holds the focus.
        bool closesOnPress;
        // Whether the release is raised on the stage or goes through the focus.
        bool raised;
        // What the stage's listener must be told about where the press went.
        bool elsewhere;
    } cases[] = {
        {"closed on the press, released through the focus", true, false, true},
        {"closed on the press, raised on the stage", true, true, true},
        {"a window opened by the press, released through the focus", false, false, false},
        {"a window opened by the press, raised on the stage", false, true, false},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.name);
        auto *window = open(new Dialog);
        Focus::set(window->first);
        // Hides the fixture's list of the same name. It stays empty until a release is heard, so a
        // lost release fails the comparison too.
        std::optional<bool> heard;
        const QMetaObject::Connection up = Keys::onUp(
            &stage, &stage, [&heard](KeyEvent &event) { heard = event.wasPressedElsewhere(); });
        QPointer<Dialog> opened;
        const QMetaObject::Connection down =
            Keys::onDown(window, window, [&, window](KeyEvent &event) {
                event.stopPropagation();
                if (each.closesOnPress) {
                    stage.popUps().remove(window);
                } else {
                    // The new window takes the focus between press and release, so the release
                    // starts from another window than the press did and must still not count as
                    // pressed elsewhere.
                    opened = open(new Dialog);
                    Focus::set(opened->first);
                }
            });
        keyDown(Key::Back);
        if (each.raised)
            stage.raiseKey(KeyEvent::Up, Key::Back);
        else
            keyUp(Key::Back);
        EXPECT_EQ(heard, each.elsewhere);
        // The listener writes to a local of this turn, so it has to go before the next one begins.
        QObject::disconnect(up);
        QObject::disconnect(down);
        // The newest goes first, and `opened` is null where the press opened nothing. The name
        // `each` now means a widget and not the case.
        for (QWidget *each : std::initializer_list<QWidget *>{opened, window}) {
            if (each)
                stage.popUps().remove(each);
        }
    }
}

// On a device the remote's Back goes down through the focus and comes up raised on the stage. The
// Back that pairs with one whose press closed its window is spent with it: its press reaches no
// window beneath, which would close as well, and its release counts as pressed elsewhere. A third
// quick Back is a new one. In a page each Back closes one window.
TEST_F(StageKeys, TheBackThatPairsWithASpentOneIsSpentTooOnADevice)
{
    const struct
    {
        const char *name;
        // The wait before each Back but the first. A gap of exactly `kKeyPairTime` no longer makes
        // a pair.
        std::chrono::milliseconds gap;
        bool raised;
        /// Whether the second Back's press goes on to the focus, or the device raises its release
        /// alone.
        bool secondPressed;
        /// How many Backs it takes to close the window beneath.
        int closesBeneath;
        // One entry for each release that the stage hears, so a missing or an extra one fails as
        // well.
        std::vector<bool> elsewhere;
    } cases[] = {
        {"a quick pair on a device", 120ms, true, true, 3, {true, true, true}},
        {"a quick release alone on a device", 120ms, true, false, 3, {true, true, true}},
        {"a slow second Back on a device", kKeyPairTime, true, true, 2, {true, true}},
        {"a quick pair in a page", 120ms, false, true, 2, {true, true}},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.name);
        std::vector<bool> elsewhere;
        const QMetaObject::Connection up = Keys::onUp(&stage, &stage, [&](KeyEvent &event) {
            elsewhere.push_back(event.wasPressedElsewhere());
        });
        auto *beneath = open(new Dialog);
        auto *top = open(new Dialog);
        // Turns null if closing the window destroys it, so the loop and the clean-up look through
        // this and not through `beneath`.
        const QPointer<Dialog> watched = beneath;
        for (Dialog *window : {beneath, top}) {
            Keys::onDown(window, window, [this, window, beneath](KeyEvent &event) {
                event.stopPropagation();
                stage.popUps().remove(window);
                // Hands the focus down, so that the next press has the lower window to go to. For
                // the lower window itself there is nothing left to focus.
                if (window != beneath)
                    Focus::set(beneath->first);
            });
        }
        Focus::set(top->first);
        int backs = 0;
        // Stops after three Backs even if the window stays open. In the quick pair the first
        // closes `top`, the second is spent and the third closes `beneath`, so `backs` ends at 3.
        for (; backs < 3 && watched && watched->isVisible(); ++backs) {
            if (backs > 0)
                clock.advance(each.gap);
            // Only the second Back, where `backs` is 1, can come without its press.
            if (backs != 1 || each.secondPressed)
                keyDown(Key::Back);
            if (each.raised)
                stage.raiseKey(KeyEvent::Up, Key::Back);
            else
                keyUp(Key::Back);
        }
        EXPECT_FALSE(watched && watched->isVisible());
        EXPECT_EQ(backs, each.closesBeneath);
        EXPECT_EQ(elsewhere, each.elsewhere);
        QObject::disconnect(up);
        if (watched)
            stage.popUps().remove(watched);
        // Keeps the last Back of this case from pairing with the first of the next.
        clock.advance(1s);
    }
}

// An open list lies above every window: Back and Escape reach neither the focus nor the stage while
// it is shown, and their release closes it alone, whichever way they come.
TEST_F(StageKeys, AnOpenLayerTakesBackAndEscapeAndClosesOnTheirRelease)
{
    record(dialog->first, "control");
    record(&stage, "stage");
    Keys::onUp(&stage, &stage, [this](KeyEvent &) { heard.push_back("stage up"); });
    const struct
    {
        const char *name;
        Key key;
        bool raised;
    } cases[] = {
        {"Back through the focus", Key::Back, false},
        {"Back raised on the stage", Key::Back, true},
        {"Escape", Key::Escape, false},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.name);
        // Lives for one turn of the loop. The closing callback refers to it and to `closes`, so it
        // must not be called after the turn ends.
        QWidget layer(&stage);
        layer.show();
        int closes = 0;
        stage.openKeyLayer(layer, [&] {
            ++closes;
            layer.hide();
        });
        keyDown(each.key);
        // A repeat of the held key must not close the layer either; it waits for the release.
        keyDown(each.key, true);
        EXPECT_EQ(closes, 0);
        if (each.raised)
            stage.raiseKey(KeyEvent::Up, each.key);
        else
            keyUp(each.key);
        // Lets a release that is reported late come through before the closes are counted.
        clock.advance(20ms);
        EXPECT_EQ(closes, 1);
        EXPECT_THAT(heard, ElementsAre());
        press(Key::Digit1);
        // An ordinary key gets through again, so the layer has let go of the keys. The exchange
        // also empties the list for the next case.
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("control", "stage", "stage up"));
        clock.advance(1s);
    }
}

TEST_F(StageKeys, TypingIsADefaultThatStoppingLeavesAlone)
{
    Keys::onDown(dialog, dialog, [](KeyEvent &event) {
        // Stops each key at the dialog, yet the field still gets its text: only preventing the
        // default keeps the x out. That leaves "ažb", from which Backspace takes the b.
        event.stopPropagation();
        if (event.key() == Key::X)
            event.preventDefault();
    });
    Focus::set(dialog->field);
    type(u"axžb"_s);
    press(Key::Backspace);
    EXPECT_EQ(dialog->field->text(), u"až"_s);
}

TEST_F(StageKeys, AListenerMayDeleteItsOwnForm)
{
    record(&stage, "stage");
    // Deletes the dialog while the key is still on its way up from the field; the stage above must
    // hear it all the same.
    Keys::onDown(dialog, dialog, [this](KeyEvent &) { delete dialog; });
    Focus::set(dialog->field);
    type(u"a"_s);
    EXPECT_THAT(heard, ElementsAre("stage"));
    EXPECT_TRUE(stage.popUps().all().isEmpty());
}

TEST_F(StageKeys, SpaceClicksAButtonAndEnterDoesNot)
{
    SignalLog clicks(dialog->first, &Button::clicked);
    press({Key::Enter, Key::Space});
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(StageKeys, TabFollowsTheLayoutWithinThePopUpAndSkipsWhatCannotBeUsed)
{
    // Lies on top but does not take the focus, so Tab has to keep to the lower dialog and go round
    // from its last control to its first.
    open(new Dialog);
    press(Key::Tab);
    EXPECT_EQ(Focus::current(), dialog->second);
    press(Key::Tab);
    EXPECT_EQ(Focus::current(), dialog->field);

    dialog->first->setEnabled(false);
    // The layout puts `first` after the field, but it is disabled and gets passed over.
    EXPECT_EQ(Focus::after(dialog->field), dialog->second);
    dialog->first->setEnabled(true);
    // The field is not named here and comes after the two that are, so the round is second, first,
    // field.
    Focus::setOrder(dialog, {dialog->second, dialog->first});
    EXPECT_EQ(Focus::before(dialog->field), dialog->first);
    EXPECT_EQ(Focus::after(dialog->field), dialog->second);
}

TEST_F(StageKeys, ReachAHiddenScreenThatHoldsTheFocusEvenInAnInactiveWindow)
{
    // A window of its own, whose activation takes the active state away from the stage.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(waitFor([this] { return !stage.isActiveWindow(); }));

    record(dialog->second, "second");
    dialog->second->setFocus();
    // Hiding comes after the focus was set: the key sent next must still reach `second`, in a
    // dialog that cannot be seen and a window that is not active.
    dialog->hide();
    stage.sendKey(KeyEvent::Down, Key::Up);

    open(new Dialog);
    stage.activateWindow();
    ASSERT_TRUE(waitFor([this] { return stage.isActiveWindow(); }));
    // Another dialog is open and the window active again, but the focus has not moved, so `second`
    // hears this key as well.
    press(Key::Up);
    EXPECT_THAT(heard, ElementsAre("second", "second"));
}

TEST_F(StageKeys, TheRingFollowsTheFocusAndYieldsToTheMouse)
{
    const auto *ring = dialog->findChild<FocusRing *>();
    ASSERT_TRUE(ring);
    dialog->resize(400, 300);
    settle();
    // The ring stands out by two pixels on each side of the control.
    EXPECT_EQ(ring->geometry(), dialog->first->geometry().adjusted(-2, -2, 2, 2));

    click(dialog->second);
    EXPECT_EQ(Focus::current(), dialog->second);
    EXPECT_FALSE(ring->isVisible());
    // The click moved the focus but hid the ring; the next key brings it back.
    press(Key::Down);
    EXPECT_TRUE(ring->isVisible());
}

TEST_F(StageKeys, AModalPopUpKeepsThePointerFromWhatLiesBeneathWhileItIsVisible)
{
    SignalLog clicks(dialog->first, &Button::clicked);
    auto *above = open(new Dialog);
    above->move(0, 0);
    click(dialog->first);
    EXPECT_EQ(clicks.count(), 0);

    // Hidden, it stays in the list of pop-ups but neither blocks the pointer nor counts as the
    // topmost.
    above->hide();
    click(dialog->first);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(topMostPopUp(stage), dialog);
    EXPECT_THAT(stage.popUps().all(), ElementsAre(dialog, above));
}

TEST_F(StageKeys, TheFocusReturnsToTheOpenerPastAPopUpThatLeftEarlier)
{
    auto *one = open(new Dialog);
    Focus::set(one->field);
    auto *two = new Dialog;
    // The focus is set before the dialog is opened, while `one` still holds the field that had it.
    Focus::set(two->first);
    open(two);

    // Leaves out of order, from beneath the newest, and must not disturb the focus in `two`.
    stage.popUps().remove(one);
    settle();
    EXPECT_EQ(Focus::current(), two->first);
    stage.popUps().remove(two);
    // Removing it once more must change nothing. The focus had come from a field in `one`, which
    // has left, so it goes back one step further, to `first`.
    stage.popUps().remove(two);
    EXPECT_EQ(Focus::current(), dialog->first);
}

TEST_F(StageKeys, AnIdlePointerTakesItsHoverAlongAndBringsItBackWhenItMoves)
{
    stage.idlePointer().setEnabled(true);
    hover(dialog->first);
    ASSERT_TRUE(dialog->first->underMouse());
    // Stops 100 ms short of the idle time, so the next 100 ms reach it exactly.
    clock.advance(IdlePointer::kIdleTime - 100ms);
    EXPECT_TRUE(dialog->first->underMouse());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    clock.advance(100ms);
    EXPECT_FALSE(dialog->first->underMouse());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
    // What opens under the hidden pointer does not light up either.
    auto *above = open(new Dialog);
    EXPECT_FALSE(above->first->underMouse());
    // One pixel off the centre, so that it is a real move even if the pointer already stands over
    // the middle of this button.
    hover(above->first, above->first->rect().center() + QPoint(1, 1));
    EXPECT_TRUE(above->first->underMouse()) << "a move shows it again";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // Switched off, the pointer must stay visible however long it rests, here for twice the idle
    // time.
    stage.idlePointer().setEnabled(false);
    clock.advance(IdlePointer::kIdleTime * 2);
    EXPECT_TRUE(above->first->underMouse());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(StageKeys, ABusyCursorShowsWhileAnIdlePointerRests)
{
    const auto shown = [] {
        const QCursor *cursor = QGuiApplication::overrideCursor();
        return cursor ? std::optional(cursor->shape()) : std::nullopt;
    };
    stage.idlePointer().setEnabled(true);
    hover(dialog->first);

    // Set before the pointer comes to rest, and while it rests.
    stage.cursors().setBusyCursor();
    clock.advance(IdlePointer::kIdleTime);
    ASSERT_TRUE(stage.idlePointer().isHidden());
    // The busy cursor wins over the blank one, although the pointer does count as hidden.
    EXPECT_EQ(shown(), Qt::BusyCursor);
    EXPECT_FALSE(dialog->first->underMouse()) << "the hover has gone all the same";
    stage.cursors().removeBusyCursor();
    EXPECT_EQ(shown(), Qt::BlankCursor);
    EXPECT_TRUE(stage.cursors().isEmpty()) << "the rest is no cursor that someone has set";
    stage.cursors().setBusyCursor();
    EXPECT_EQ(shown(), Qt::BusyCursor);

    // The move ends the rest while the busy cursor is still set, so removing that one uncovers no
    // blank cursor.
    hover(dialog->first, dialog->first->rect().center() + QPoint(1, 1));
    stage.cursors().removeBusyCursor();
    EXPECT_EQ(shown(), std::nullopt);
}

TEST_F(StageKeys, OnATouchScreenATapLightsWhatItTouchesOnlyUntilItIsHandled)
{
    const std::unique_ptr<QPointingDevice> finger(QTest::createTouchDevice());
    stage.idlePointer().setEnabled(true);
    hover(dialog->first);
    // Takes the hover and the cursor away at once, without waiting for the idle time.
    stage.idlePointer().setTouchScreen();
    EXPECT_FALSE(dialog->first->underMouse());
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);

    std::vector<bool> litWhenClicked;
    for (Button *button : {dialog->first, dialog->second}) {
        // Looks at the button during the click, because the light has gone again by the time the
        // test could ask.
        QObject::connect(button, &Button::clicked, button,
                         [&, button] { litWhenClicked.push_back(button->underMouse()); });
    }
    // The touches are sent to the stage's window, so they need the button's centre in the stage's
    // coordinates.
    const auto onStage = [this](QWidget *widget) {
        return widget->mapTo(&stage, widget->rect().center());
    };
    // A mouse that stands in for the finger, then the finger itself.
    click(dialog->first);
    clock.advance(IdlePointer::kIdleTime);
    EXPECT_FALSE(dialog->first->underMouse());
    hover(dialog->second);
    EXPECT_FALSE(dialog->second->underMouse()) << "a pointer that moves lights nothing";
    // Each sequence sends its points when the temporary is destroyed at the end of its statement,
    // so the press and the release arrive as two events.
    QTest::touchEvent(stage.windowHandle(), finger.get()).press(0, onStage(dialog->second));
    QTest::touchEvent(stage.windowHandle(), finger.get()).release(0, onStage(dialog->second));
    settle();
    EXPECT_FALSE(dialog->second->underMouse());
    click(dialog->second);
    EXPECT_FALSE(dialog->second->underMouse());
    // One entry for each tap: the mouse on `first`, the finger on `second`, then the mouse on
    // `second`.
    EXPECT_THAT(litWhenClicked, ElementsAre(true, true, true));

    // Enabling it again must not undo the touch screen: a later move still lights nothing and
    // shows no pointer.
    stage.idlePointer().setEnabled(true);
    clock.advance(IdlePointer::kIdleTime);
    hover(dialog->first, dialog->first->rect().center() + QPoint(2, 2));
    EXPECT_FALSE(dialog->first->underMouse()) << "for the rest of the run";
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
}

TEST_F(StageKeys, TheNewestCursorShowsAndAnyCanBeRemoved)
{
    const CursorStack::Id blank = stage.cursors().push(Qt::BlankCursor);
    stage.cursors().setBusyCursor();
    // Set twice, yet the single removal below is enough to clear it, so the calls are not counted.
    stage.cursors().setBusyCursor();
    // Taken out from beneath the busy cursor, which goes on showing.
    stage.cursors().remove(blank);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    stage.cursors().removeBusyCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
