/*
 * Puts one form with a text field, choices, a stepper, a slider and buttons through key and mouse
 * scripts, and checks focus, values and the number of change signals. Settings builds the form;
 * the Forms fixture opens it and hands it the focus, which lands in the PIN field, so a test that
 * types without choosing a target starts there. Changes made by the program are expected to stay
 * silent, which is why many counts are lower than the number of value changes. Fading and blinking
 * are stepped with the test clock.
 */
#include "controls/Form.h"

#include "controls/BlinkingLabel.h"
#include "controls/CheckBox.h"
#include "controls/DropDownList.h"
#include "controls/FormKeys.h"
#include "controls/JexCombobox.h"
#include "controls/JexSpinner.h"
#include "controls/RadioButtonGroup.h"
#include "controls/Slider.h"
#include "controls/SpinnerButton.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Keys.h"
#include "support/base/Printers.h"
#include "support/base/SignalLog.h"
#include "support/ui/StageTest.h"

#include <QHBoxLayout>

#include <gmock/gmock.h>

using namespace orvelin;
using namespace orvelin::test;
using testing::ElementsAre;

namespace {

// The rows are added from top to bottom, and this order is also the path of the Down key. Tests
// rely on the starting values, such as the selected 20 and the slider range.
struct Settings : Form
{
    Settings()
    {
        auto *choices = new QHBoxLayout;
        for (const int value : {10, 20, 30})
            choices->addWidget(group.add(value, QString::number(value)));
        group.setSelectedValue(20);
        // The second value is the data behind the label: indices 0, 1 and 2 give 1, 5 and 2.
        combo->setItems({{u"AD"_s, 1}, {u"BD"_s, 5}, {u"GD"_s, 2}});
        slider->setRange(5, 65);
        slider->setSingleStep(5);

        addRow(box);
        addRow(choices);
        addRow(combo);
        addRow(spinner);
        addRow(slider);
        message = addMessageLine();
        addButtons({save, close});
        FormKeys::clickOnEnter({box});
        // These entries go beyond the row order. Left of close takes a list of candidates, here
        // just one, and passes over those that are disabled.
        setFocusMap({
            {.from = field->input, .left = field->opener, .right = field->opener, .down = box},
            {.from = close, .left = {save}},
        });
    }

    // The initializer runs before the constructor body, so this field becomes the first row, ahead
    // of the rows added there.
    KeyboardField *field = addField(u"PIN"_s);
    CheckBox *box = new CheckBox(u"Remember"_s);
    RadioButtonGroup group;
    JexCombobox *combo = new JexCombobox;
    JexSpinner *spinner = new JexSpinner;
    Slider *slider = new Slider;
    MessageLine *message = nullptr;
    Button *save = new Button(u"Save"_s);
    Button *close = new Button(u"Close"_s);
};

class Forms : public StageTest
{
protected:
    Forms() { Focus::set(form); }

    Settings *form = open(new Settings);
};

TEST_F(Forms, DownVisitsEveryControlOnceAndARadioGroupAtItsSelection)
{
    QList<QWidget *> visited;
    // Eight presses for eight stops: the last one wraps round from close to the field. The message
    // line and the unselected radio buttons are no stops.
    for (int i = 0; i < 8; ++i) {
        press(Key::Down);
        visited.append(Focus::current());
    }
    EXPECT_THAT(visited,
                ElementsAre(form->box, form->group.button(20), form->combo, form->spinner->tiValue,
                            form->slider, form->save, form->close, form->field->input));
    // Passing through must not alter a value, although Down means something to an open combo box.
    EXPECT_EQ(form->group.selectedValue(), 20);
    EXPECT_EQ(form->combo->selectedIndex(), 0);
}

TEST_F(Forms, AnArrowMovesTheCaretBeforeItMovesTheFocus)
{
    type(u"ab"_s);
    // The caret stands behind "ab", so two presses bring it to the start. The third finds no room
    // and follows the focus map to the opener.
    press(Key::Left, 2);
    EXPECT_EQ(Focus::current(), form->field->input);
    press(Key::Left);
    EXPECT_EQ(Focus::current(), form->field->opener);
}

TEST_F(Forms, AListOfCandidatesSkipsWhatIsDisabled)
{
    Focus::set(form->close);
    form->save->setEnabled(false);
    // The single candidate is disabled, so the focus has nowhere to go and stays where it is.
    press(Key::Left);
    EXPECT_EQ(Focus::current(), form->close);
}

TEST_F(Forms, HandTheFocusBackToTheControlThatHadIt)
{
    Focus::set(form->slider);
    Focus::set(form);
    EXPECT_EQ(Focus::current(), form->slider);
}

TEST_F(Forms, KeysStayInsideAndACloseKeyAsksToClose)
{
    int leaked = 0;
    // Handlers on the stage would see any key that bubbles out of the form, whether going down or
    // coming up.
    Keys::onDown(&stage, &stage, [&](KeyEvent &) { ++leaked; });
    Keys::onUp(&stage, &stage, [&](KeyEvent &) { ++leaked; });
    SignalLog requests(form, &Form::closeRequested);

    press({Key::M, Key::Enter, Key::Escape});
    Keys::send(form, KeyEvent::Up, Key::Back);
    EXPECT_EQ(leaked, 0);
    // One request comes from Escape and one from Back, of which the form got the release alone.
    EXPECT_EQ(requests.count(), 2);
}

TEST_F(Forms, EnterClicksOnReleaseUnlessItWentDownElsewhere)
{
    SignalLog changes(form->box, &CheckBox::change);
    // Enter goes down in the PIN field and comes up on the box, which must not count as a click.
    // The setSelected() that follows is silent as well, so the count of 0 covers both.
    keyDown(Key::Enter);
    Focus::set(form->box);
    keyUp(Key::Enter);
    form->box->setSelected(true);
    EXPECT_EQ(changes.count(), 0);

    press(Key::Enter);
    EXPECT_EQ(changes.count(), 1);
    // The box was set by the program before, so the one full press turns it off.
    EXPECT_FALSE(form->box->isSelected());
}

TEST_F(Forms, LimitsBindTypingButNotTheProgram)
{
    TextInput *input = form->field->input;
    input->setMaxChars(4);
    input->setRestrict(u"0-9"_s);
    SignalLog changes(input, &TextInput::change);

    type(u"1a23-45"_s);
    // The letter and the dash fail the restriction and the 5 exceeds four characters. The
    // remaining four characters send one change apiece.
    EXPECT_EQ(input->text(), u"1234"_s);
    EXPECT_EQ(changes.count(), 4);

    // Text set by the program may break both limits. After Backspace five letters are left, still
    // more than four, so the typed 1 is refused although it is a permitted digit.
    input->setText(u"abcdef"_s);
    press(Key::Backspace);
    type(u"1"_s);
    EXPECT_EQ(input->text(), u"abcde"_s);
}

TEST_F(Forms, LeftAndRightChooseTheNextEnabledRadioButton)
{
    SignalLog changes(&form->group, &RadioButtonGroup::change);
    form->group.setSelectedValue(10);
    // No button has the value 99, and like the selection before it this sends no change.
    form->group.setSelectedValue(99);
    form->group.button(20)->setEnabled(false);
    Focus::set(form->group.selection());

    // Left and Space change nothing at the first button. Right skips the disabled 20 and selects
    // 30, the second Right finds no further button, and the click hits what is already selected,
    // so a single change remains.
    press({Key::Left, Key::Space, Key::Right, Key::Right});
    click(form->group.button(30));
    EXPECT_THAT(changes.entries(), ElementsAre(30));
    EXPECT_EQ(Focus::current(), form->group.button(30));
}

TEST_F(Forms, AnOpenComboBoxWrapsAndKeepsTheFocus)
{
    SignalLog changes(form->combo, &JexCombobox::change);
    Focus::set(form->combo);
    // Enter opens the list at index 0 and Up wraps to the last item, with data 2. The two Downs
    // below wrap to index 0 and go on to index 1, with data 5. These three moves are the three
    // changes, as the closing Enter adds none.
    press({Key::Enter, Key::Up});
    EXPECT_EQ(form->combo->selectedData(), 2);
    press({Key::Down, Key::Down, Key::Enter});

    EXPECT_EQ(form->combo->selectedData(), 5);
    EXPECT_EQ(changes.count(), 3);
    EXPECT_FALSE(form->combo->isOpen());
    EXPECT_EQ(Focus::current(), form->combo);
}

TEST_F(Forms, AComboBoxFollowsTheMouseAndClosesWithItsForm)
{
    click(form->combo);
    auto *list = stage.findChild<DropDownList *>();
    ASSERT_TRUE(list);
    click(list->viewport(), list->visualItemRect(list->item(2)).center());
    EXPECT_EQ(form->combo->selectedIndex(), 2);
    EXPECT_FALSE(form->combo->isOpen());

    click(form->combo);
    // A click elsewhere in the form closes the list too.
    click(form->field->label);
    EXPECT_FALSE(form->combo->isOpen());

    click(form->combo);
    form->closeForm();
    settle();
    // The search covers the whole stage: once pending events have run, the closed form must not
    // leave its list behind.
    EXPECT_FALSE(stage.findChild<DropDownList *>());
}

TEST_F(Forms, AnEmptyComboBoxIgnoresItsKeysAndAnEditableOneTakesText)
{
    form->combo->setItems({});
    // The keys go straight to the combo box. Without items there is no index to step to, so it
    // stays at -1.
    Keys::send(form->combo, KeyEvent::Down, Key::Enter);
    Keys::send(form->combo, KeyEvent::Down, Key::Up);
    EXPECT_EQ(form->combo->selectedIndex(), -1);

    form->combo->setEditable(true);
    Focus::set(form->combo);
    type(u"a b"_s);
    form->combo->setItems({{u"old"_s}});
    // New items leave the typed text alone. It is replaced when Down moves onto the first row of
    // the open list.
    EXPECT_EQ(form->combo->editedText(), u"a b"_s);
    press({Key::Enter, Key::Down});
    EXPECT_EQ(form->combo->editedText(), u"old"_s);
}

TEST_F(Forms, TheStepperKeepsToItsLimits)
{
    JexSpinner *spinner = form->spinner;
    SignalLog steps(spinner, &JexSpinner::spinnerValueChanged);
    spinner->setMaxValue(3);
    // The value is cut to the maximum of 3. Left makes it 2, the first Right 3, and the other two
    // find the limit. With the click on the arrow button that makes three steps.
    spinner->setValue(5);
    Focus::set(spinner);

    press({Key::Left, Key::Right, Key::Right, Key::Right});
    EXPECT_EQ(spinner->value(), 3);
    click(spinner->btnSpinnerLeft);
    EXPECT_EQ(spinner->value(), 2);
    spinner->setEnabled(false);
    // A disabled stepper still takes values from the program, silently, but ignores the key.
    spinner->setValue(3);
    press(Key::Left);
    EXPECT_EQ(steps.count(), 3);

    spinner->setEnabled(true);
    EXPECT_TRUE(spinner->btnSpinnerLeft->isEnabled());
    // The value is 3, the maximum, so enabling the stepper brings back the left arrow button but
    // not the right one.
    EXPECT_FALSE(spinner->btnSpinnerRight->isEnabled());
}

TEST_F(Forms, TheSliderSnaps)
{
    SignalLog changes(form->slider, &Slider::change);
    // The middle of 5 to 65 is 35, and a click six pixels beside it still snaps to that step.
    click(form->slider, form->slider->rect().center() + QPoint(6, 0));
    EXPECT_EQ(form->slider->value(), 35);
    press(Key::Left);
    // Left gave 30, so this sets the minimum of 5 and sends nothing. The next Left has no effect,
    // which leaves the click and the first Left as the two changes.
    form->slider->setValue(form->slider->value() - 25);
    press(Key::Left);
    EXPECT_EQ(form->slider->value(), 5);
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(Forms, AMessageFadesAndTheNextShowsAgain)
{
    form->message->showMessage(u"one"_s);
    clock.advance(4500ms);
    form->message->showMessage(u"two"_s);
    // This is 7.5 s after the first message but 3 s after the second, which must be fully opaque
    // by its own time. Whatever fade the first one had begun may not carry on into it.
    clock.advance(3s);
    EXPECT_TRUE(form->message->isVisible());
    EXPECT_EQ(Effects::opacity(form->message), 1);
    clock.advance(3s);
    EXPECT_FALSE(form->message->isVisible());
}

TEST_F(Forms, ASecondStartTurnsABlinkingLabelOverAtOnce)
{
    BlinkingLabel label;
    label.startBlink();
    clock.advance(1999ms);
    EXPECT_EQ(Effects::opacity(&label), 0);
    // The second start turns the dark label on at once but leaves the running beat alone. The beat
    // of the first start falls due 1 ms later, at 2 s, and turns it dark again; a restarted beat
    // would have kept it lit.
    label.startBlink();
    EXPECT_TRUE(label.isLit());
    clock.advance(1ms);
    EXPECT_FALSE(label.isLit());
}

} // namespace
