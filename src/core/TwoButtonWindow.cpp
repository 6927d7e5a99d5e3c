/*
 * Creates the two buttons and shares the keyboard out between them and the window. Left and Right
 * act on the press, in onKeyDown(), while Enter acts on the release, in onButtonKeyUp(). A
 * subclass places the buttons with makeButtonRow().
 */
#include "core/TwoButtonWindow.h"

#include "platform/ui/Button.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Style.h"

#include <QHBoxLayout>

namespace orvelin {

TwoButtonWindow::TwoButtonWindow()
    : m_left(new Button(body()))
    , m_right(new Button(body()))
{
    for (Button *button : {m_left, m_right}) {
        Keys::onUp(button, this, [this, button](KeyEvent &event) {
            // Consumed before the virtual call, so an override need not do it.
            event.consume();
            onButtonKeyUp(*button, event);
        });
    }
    Keys::onDown(this, this, &TwoButtonWindow::onKeyDown);
    Keys::onUp(this, this, [](KeyEvent &event) { event.stopPropagation(); });
}

QHBoxLayout *TwoButtonWindow::makeButtonRow(const ButtonRow &look) const
{
    Style::setName(m_left, look.leftStyle);
    Style::setName(m_right, look.rightStyle);
    m_left->setFixedSize(look.buttonSize);
    m_right->setFixedSize(look.buttonSize);

    auto *row = new QHBoxLayout;
    row->setSpacing(look.gap);
    row->addStretch();
    row->addWidget(m_left);
    row->addWidget(m_right);
    row->addStretch();
    return row;
}

void TwoButtonWindow::onButtonKeyUp(Button &button, const KeyEvent &event)
{
    // The release of an Enter that was pressed elsewhere must not answer the question.
    if (event.key() == Key::Enter && !event.wasPressedElsewhere())
        button.click();
}

void TwoButtonWindow::onKeyDown(KeyEvent &event)
{
    event.consume();
    if (event.key() == Key::Left || event.key() == Key::Right) {
        // Whenever the left button does not have the focus, the left one gets it, so either arrow
        // key toggles.
        Focus::set(Focus::current() == m_left ? m_right : m_left);
        Focus::showIndicator();
    }
}

} // namespace orvelin
