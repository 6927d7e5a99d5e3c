/*
 * Steps a number between two limits by arrow buttons or keys and shows it in a read-only field.
 * Both ways lead through step(), which calls setValue() and then raises spinnerValueChanged();
 * setValue() alone raises nothing. It also disables the arrow at a limit, and the key handler
 * relies on that state.
 */
#include "controls/JexSpinner.h"

#include "controls/SpinnerButton.h"
#include "controls/TextInput.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Style.h"

#include <QHBoxLayout>

namespace orvelin {
namespace {

constexpr QSize kSize(74, 24);
constexpr QSize kArrowSize(10, 20);
constexpr QSize kFieldSize(22, 18);
constexpr int kGap = 2;

} // namespace

JexSpinner::JexSpinner(QWidget *parent)
    : QWidget(parent)
    , btnSpinnerLeft(new SpinnerButton(SpinnerButton::Left, kArrowSize, this))
    , tiValue(new TextInput(this))
    , btnSpinnerRight(new SpinnerButton(SpinnerButton::Right, kArrowSize, this))
{
    setFixedSize(kSize);
    Style::setName(tiValue, "spinnerText");
    tiValue->setFixedSize(kFieldSize);
    tiValue->setAlignment(Qt::AlignCenter);
    tiValue->setReadOnly(true);
    setFocusProxy(tiValue);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(kGap);
    row->addWidget(btnSpinnerLeft);
    row->addWidget(tiValue);
    row->addWidget(btnSpinnerRight);
    // Arrows, field and gaps take 46 of the 74; the stretch takes up the rest and keeps them
    // together.
    row->addStretch();

    connect(btnSpinnerLeft, &Button::pressed, this, [this] { step(-1); });
    connect(btnSpinnerRight, &Button::pressed, this, [this] { step(1); });
    Keys::onDown(tiValue, this, &JexSpinner::onKeyDown);
    // Shows the starting value of 1 and, as that is the minimum, disables the left arrow.
    setValue(m_value);
}

void JexSpinner::setValue(int value)
{
    if (value >= m_minValue && value <= m_maxValue) {
        m_value = value;
        tiValue->setText(QString::number(value));
    }
    // Done for an ignored value too, so that the arrows follow limits changed since the last
    // write. At 10 of 10 the right one is disabled.
    btnSpinnerLeft->setEnabled(m_value != m_minValue);
    btnSpinnerRight->setEnabled(m_value != m_maxValue);
}

void JexSpinner::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        setValue(m_value);
    QWidget::changeEvent(event);
}

void JexSpinner::onKeyDown(KeyEvent &event)
{
    const Key key = event.key();
    if (key == Key::Search || key == Key::Menu || key == Key::Escape)
        return;
    Focus::showIndicator();
    // Tab is let through, or a keyboard's user could not leave backwards.
    if (key == Key::Up || key == Key::Tab)
        return;

    // Consumed before the arrows are checked, so that Left or Right at a limit does not reach the
    // form and move the focus.
    event.consume();
    if (key == Key::Left && btnSpinnerLeft->isEnabled())
        step(-1);
    else if (key == Key::Right && btnSpinnerRight->isEnabled())
        step(1);
    else if (key == Key::Down)
        Focus::next();
}

void JexSpinner::step(int amount)
{
    setValue(m_value + amount);
    emit spinnerValueChanged();
}

} // namespace orvelin
