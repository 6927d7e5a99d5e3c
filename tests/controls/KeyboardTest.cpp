/*
 * Opens on-screen keyboards from the fields of a form, works them with simulated keys and checks
 * the text, the focus and the pop-ups that result. openFor() has to come first, as it puts a
 * keyboard on top. use() and useAll() then look up whichever keyboard is topmost at that moment,
 * so they keep working when one keyboard opens another. Text is read from the form's field and
 * from the keyboard's own line, which differ for passwords.
 */
#include "controls/Form.h"
#include "controls/KeyboardMirror.h"
#include "controls/TextArea.h"
#include "controls/VirtualKeyboard.h"
#include "controls/VirtualKeyboardLetters.h"
#include "controls/VirtualKeyboardNumbers.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Keys.h"
#include "support/base/Printers.h"
#include "support/base/SignalLog.h"
#include "support/ui/StageTest.h"

using namespace orvelin;
using namespace orvelin::test;
using enum KeyboardLayout::Role;

namespace {

struct TwoFields : Form
{
    KeyboardField *name = addField(u"Name"_s);
    KeyboardField *password = addField(u"Password:"_s);
    KeyboardField *place = addField(u"Place"_s, KeyboardField::Letters);
    KeyboardField *pin = addField(u"PIN"_s, KeyboardField::Numbers);
};

class Keyboards : public StageTest
{
protected:
    Keyboards()
    {
        form->password->input->setPassword(true);
        form->pin->input->setPassword(true);
        form->pin->input->setMaxChars(4);
    }

    // Null when the topmost pop-up is not a keyboard, which is how the tests see that one has
    // closed.
    KeyboardFrame *keyboard() { return qobject_cast<KeyboardFrame *>(topMostPopUp(stage)); }

    KeyboardFrame *openFor(const KeyboardField *field)
    {
        Focus::set(field->opener);
        press(Key::Enter);
        return keyboard();
    }

    /// With arrows and Enter alone.
    template <typename Which>
    void use(Which which)
    {
        const VKButton *key = keyboard()->key(which);
        // A full round of the name field's keyboard takes 55 steps, so 60 are enough there. A key
        // that cannot be reached ends in a failed assertion instead of an endless loop.
        for (int i = 0; i < 60 && Focus::current() != key; ++i)
            press(Key::Right);
        ASSERT_EQ(Focus::current(), key);
        press(Key::Enter);
    }

    void useAll(QStringView keys)
    {
        for (const QChar key : keys)
            use(key);
    }

    TwoFields *form = open(new TwoFields);
};

TEST_F(Keyboards, EveryCharacterOfTheFullKeyboardCanBeTypedInBothCases)
{
    openFor(form->name);
    press(Key::Up);
    for (int shifted = 0; shifted < 2; ++shifted) {
        // Fifty of these keys type a character, beginning with the 1 that Up has reached. The last
        // one types nothing and switches the case, and four more steps to the right lead back to
        // 1.
        for (int i = 0; i < 51; ++i)
            press({Key::Enter, Key::Right});
        press(Key::Right, 4);
    }
    EXPECT_EQ(form->name->text(), uR"(1234567890abcdefghijklmnopqrstuvwxyz-@._.,`=[]\;'/)"
                                  uR"(!@#$%^&*()ABCDEFGHIJKLMNOPQRSTUVWXYZ-@._><~+{}|:"?)"_s);
}

TEST_F(Keyboards, UpAndDownKeepToTheColumnAndWrap)
{
    using Which = std::variant<char16_t, KeyboardLayout::Role>;
    // Up and Down need not undo each other: Up from 9 wraps to Execute, but Down from Execute
    // lands on 7.
    const struct
    {
        KeyboardField *field;
        Which from, up, down;
    } cases[] = {
        {form->name, u'9', Execute, u'i'}, {form->name, u'z', u'p', u']'},
        {form->name, u'/', u'_', Close},   {form->name, Execute, u'\\', u'7'},
        {form->name, Delete, u'`', u'3'},  {form->place, u'r', u'i', u'z'},
        {form->place, u'h', Close, u'q'},  {form->place, Close, u'z', u'h'},
        {form->place, Space, u'w', u'e'},  {form->pin, u'3', Delete, u'8'},
        {form->pin, u'0', u'5', Close},    {form->pin, Close, u'9', u'4'},
    };
    for (const auto &each : cases) {
        const KeyboardFrame *frame = openFor(each.field);
        const auto key = [frame](Which which) {
            return std::visit([frame](auto value) { return frame->key(value); }, which);
        };
        for (const auto &[arrow, goal] : {std::pair{Key::Up, each.up}, {Key::Down, each.down}}) {
            Focus::set(key(each.from));
            press(arrow);
            EXPECT_EQ(Focus::current(), key(goal)) << "case " << &each - cases;
        }
        press(Key::Back);
    }
}

TEST_F(Keyboards, EditTheEndOfTheFieldPastItsOwnLimits)
{
    form->place->input->setMaxChars(2);
    form->place->input->setText(u"x😀"_s);
    form->place->input->setCursorPosition(0);
    SignalLog changes(form->place->input, &TextInput::change);

    EXPECT_EQ(openFor(form->place)->textName->text(), u"Place:"_s);
    // Delete takes the emoji whole, though it is two UTF-16 units, and does so at the end in spite
    // of the cursor at 0. Space, A and B then bring the text to four characters, past the limit of
    // two. That makes four changes, as the typed q adds nothing.
    use(Delete);
    use(Space);
    use(Shift);
    useAll(u"ab");
    type(u"q"_s);
    EXPECT_EQ(form->place->text(), u"x AB"_s);
    EXPECT_EQ(keyboard()->textEdit->text(), u"x AB"_s);
    EXPECT_EQ(keyboard()->key(Shift)->text(), u"abc"_s);
    EXPECT_EQ(changes.count(), 4);
}

TEST_F(Keyboards, APasswordStaysReadableUntilASecondAfterTheLastKey)
{
    form->password->input->setText(u"xy"_s);
    const KeyboardFrame *frame = openFor(form->password);
    EXPECT_EQ(frame->textName->text(), u"Password:"_s);

    // The a comes at 0 ms, b and c at 500 ms, Delete at 1499 ms. The later keys keep a readable
    // beyond its own second. Delete does not start a new second, so at 1500 ms, one second after
    // c, the whole text is masked.
    useAll(u"a");
    clock.advance(500ms);
    useAll(u"bc");
    clock.advance(999ms);
    use(Delete);
    EXPECT_EQ(frame->textEdit->text(), u"**ab"_s);
    clock.advance(1ms);
    EXPECT_EQ(frame->textEdit->text(), u"****"_s);
    EXPECT_EQ(form->password->text(), u"xyab"_s);
}

TEST_F(Keyboards, TheKeypadStopsAtTheLimitAndNeverShowsADigit)
{
    const KeyboardFrame *frame = openFor(form->pin);
    EXPECT_EQ(Focus::current(), frame->key(u'1'));
    // Deleting from an empty field changes nothing. Of the five digits that follow, the limit of
    // four drops the 5.
    use(Delete);
    useAll(u"90125");
    EXPECT_EQ(form->pin->text(), u"9012"_s);
    EXPECT_EQ(frame->textEdit->text(), u"****"_s);
}

TEST_F(Keyboards, CloseActsOnReleaseWhichNobodyElseSeesAndTheOpenerGetsTheFocus)
{
    int ups = 0;
    Keys::onUp(&stage, &stage, [&](KeyEvent &) { ++ups; });
    Focus::set(openFor(form->name)->key(Close));
    EXPECT_FALSE(stage.toolTips().isEnabled());

    // Were the keyboard to close on the press, the release would go to whatever has the focus
    // next.
    keyDown(Key::Enter);
    EXPECT_TRUE(keyboard());
    keyUp(Key::Enter);
    EXPECT_FALSE(keyboard());
    EXPECT_EQ(ups, 0);
    EXPECT_EQ(Focus::current(), form->name->opener);
    EXPECT_TRUE(stage.toolTips().isEnabled());
}

TEST_F(Keyboards, ExecuteMayOpenTheNextKeyboardWhichKeepsTheFocus)
{
    int runs = 0;
    form->name->setExecute(u"Next"_s, [&] {
        ++runs;
        form->password->openKeyboard();
    });
    Focus::set(openFor(form->name)->key(Execute));
    press(Key::Space);

    EXPECT_EQ(runs, 1);
    EXPECT_EQ(stage.popUps().all().size(), 2);
    // Closing the first keyboard must neither pull the focus back to its opener nor switch the
    // tool tips on under the second.
    EXPECT_EQ(Focus::current(), keyboard()->key(u'a'));
    EXPECT_EQ(keyboard()->key(Execute)->text(), u"Close"_s);
    EXPECT_FALSE(stage.toolTips().isEnabled());

    use(Execute);
    EXPECT_TRUE(Focus::isWithin(form));
}

TEST_F(Keyboards, ExecuteMayDeleteTheForm)
{
    // The form goes away while the press on Execute is still being handled. Nothing after that may
    // use the pointer.
    form->name->setExecute({}, [this] { delete form; });
    openFor(form->name);
    use(Execute);
    EXPECT_TRUE(stage.popUps().all().isEmpty());
}

TEST_F(Keyboards, AFieldThatIsGoneIsNotTouchedAndItsActionNotRun)
{
    int runs = 0;
    form->name->setExecute({}, [&] { ++runs; });
    openFor(form->name);
    form->closeForm();
    settle();
    useAll(u"a");
    use(Execute);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(keyboard());
}

TEST_F(Keyboards, GrowForATextAreaLimitTheFontAndStayCentred)
{
    auto *frame = KeyboardFrame::open<VirtualKeyboard>();
    frame->initKeyboard(16, new TextArea(form), {});
    stage.resize(820, 534);
    settle();
    // Centred on the new stage: (820 - 420) / 2 = 200 and (534 - 334) / 2 = 100.
    EXPECT_EQ(frame->geometry(), QRect(200, 100, 420, 334));
    EXPECT_EQ(frame->key(u'2')->font().pixelSize(), 14);
    use(Shift);
    EXPECT_EQ(frame->key(u'2')->font().pixelSize(), 10);
    use(Shift);
    EXPECT_EQ(frame->key(u'2')->font().pixelSize(), 14);
}

} // namespace
