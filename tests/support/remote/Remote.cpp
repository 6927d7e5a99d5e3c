/*
 * Works forms through focus changes, key events and direct edits. A key of the on-screen keyboard
 * is reached by stepping right from the present focus and then pressed with Enter, while the form
 * helpers find fields and buttons among the widget's children.
 */
#include "support/remote/Remote.h"

#include "controls/KeyboardFrame.h"
#include "controls/TextInput.h"
#include "platform/ui/Focus.h"
#include "support/base/Printers.h"
#include "support/ui/StageTest.h"

namespace orvelin::test {

namespace {

template <typename Cap>
void walkToAndPress(Cap cap)
{
    const auto *keyboard = qobject_cast<KeyboardFrame *>(topMostPopUp(*Stage::current()));
    ASSERT_TRUE(keyboard) << "No on-screen keyboard is on top";
    const VKButton *key = keyboard->key(cap);
    // Bounded by the number of children, so a key that the focus never reaches ends in the failed
    // check below and not in an endless loop.
    for (qsizetype left = keyboard->children().size(); left > 0 && Focus::current() != key;
         --left) {
        keyDown(Key::Right);
        keyUp(Key::Right);
    }
    ASSERT_EQ(Focus::current(), key);
    press(Key::Enter);
}

} // namespace

void typeOnScreen(const QString &text)
{
    for (const QChar character : text)
        walkToAndPress(character);
}

void pressOnScreen(KeyboardLayout::Role role)
{
    walkToAndPress(role);
}

QString focusedCaption()
{
    const auto *button = qobject_cast<QAbstractButton *>(Focus::current());
    return button ? button->text() : QString();
}

QList<TextInput *> fieldsOf(const QWidget *form)
{
    return form->findChildren<TextInput *>();
}

void fill(const QWidget *form, const QStringList &texts)
{
    const QList<TextInput *> fields = fieldsOf(form);
    // Fewer texts than fields are allowed; the remaining fields stay untouched.
    ASSERT_LE(texts.size(), fields.size());
    for (qsizetype i = 0; i < texts.size(); ++i)
        fields[i]->editText(texts[i]);
}

void pressButton(const QWidget *form, const QString &caption)
{
    for (QAbstractButton *button : form->findChildren<QAbstractButton *>()) {
        if (button->text() == caption && button->isVisible()) {
            Focus::set(button);
            press(Key::Enter);
            return;
        }
    }
    FAIL() << "No button reads " << caption;
}

} // namespace orvelin::test
