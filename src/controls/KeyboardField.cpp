/*
 * Joins a caption, a text field and an opener button, and opens the on-screen keyboard that suits
 * the field's kind. A click on the opener runs openKeyboard(), which reads the caption, the
 * masking and the character limit at that moment, so a keyboard reflects the field as it is when
 * it opens. The font size and the Execute action are kept here until then, and so have to be set
 * before the opening they are meant for.
 */
#include "controls/KeyboardField.h"

#include "controls/VirtualKeyboard.h"
#include "controls/VirtualKeyboardLetters.h"
#include "controls/VirtualKeyboardNumbers.h"
#include "platform/ui/Style.h"

#include <QGridLayout>

namespace orvelin {

KeyboardField::KeyboardField(const QString &caption, Kind kind, QWidget *form)
    : QObject(form)
    , label(new Label(caption, "caption", form))
    , input(new TextInput(form))
    , opener(new VirtualKeyboardButton(form))
    , m_kind(kind)
{
    Style::setName(input, "roundedCorners");
    connect(opener, &Button::clicked, this, &KeyboardField::openKeyboard);
}

void KeyboardField::addTo(QGridLayout *grid) const
{
    // An empty QGridLayout still reports one row, so rowCount() alone would put the first field in
    // row 1 and leave row 0 blank.
    const int row = grid->count() == 0 ? 0 : grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(input, row, 1);
    grid->addWidget(opener, row, 2);
    grid->setColumnStretch(1, 1);
}

void KeyboardField::setExecute(const QString &label, std::function<void()> action)
{
    // Only the Full kind hands these on; for Letters and Numbers they have no effect.
    m_executeLabel = label;
    m_executeAction = std::move(action);
}

void KeyboardField::openKeyboard()
{
    const QString caption = label->text();
    const bool masked = input->isPassword();
    switch (m_kind) {
    case Full:
        KeyboardFrame::open<VirtualKeyboard>()->initKeyboard(m_fontSize, input, caption, masked, {},
                                                             m_executeLabel, m_executeAction);
        break;
    case Letters:
        KeyboardFrame::open<VirtualKeyboardLetters>()->initKeyboard(m_fontSize, input, caption,
                                                                    masked);
        break;
    case Numbers:
        KeyboardFrame::open<VirtualKeyboardNumbers>()->initKeyboard(m_fontSize, input, caption,
                                                                    masked, input->maxChars());
        break;
    }
}

void KeyboardField::setEnabled(bool enabled) const
{
    input->setEnabled(enabled);
    opener->setEnabled(enabled);
}

void KeyboardField::setVisible(bool visible) const
{
    label->setVisible(visible);
    input->setVisible(visible);
    opener->setVisible(visible);
}

} // namespace orvelin
