/*
 * Keeps radio buttons exclusive, maps each to an int and lets Tab reach one of them. QButtonGroup
 * holds the selection, and m_values holds the numbers, keyed by button. Toggles, and the events
 * that the filter sees on the buttons, lead to markFocusStop(), which sets all focus policies
 * afresh. Only a click that moves the selection raises change(); setSelectedValue() and
 * clearSelection() do not.
 */
#include "controls/RadioButtonGroup.h"

#include <QEvent>

namespace orvelin {
namespace {

/// Also true of a button in a hidden box; not of one that merely waits for its first showing.
bool isHiddenOnPurpose(const QWidget *widget)
{
    // A widget that was never shown is hidden too, but lacks the explicit flag; hide() sets both.
    // The walk goes up the parents because a child shown in a hidden box still has isHidden()
    // false.
    for (; widget; widget = widget->parentWidget()) {
        if (widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide))
            return true;
    }
    return false;
}

} // namespace

RadioButtonGroup::RadioButtonGroup(QObject *parent)
    : QObject(parent)
{
    connect(&m_group, &QButtonGroup::buttonToggled, this, &RadioButtonGroup::markFocusStop);
    // When buttonClicked arrives the selection has already moved, so the old one is noted on the
    // press. With 1 selected, a click on 2 raises change(2); a second click on 2 finds the same
    // button and raises nothing.
    connect(&m_group, &QButtonGroup::buttonPressed, this, [this] { m_beforeClick = selection(); });
    connect(&m_group, &QButtonGroup::buttonClicked, this, [this](QAbstractButton *button) {
        if (button != m_beforeClick)
            emit change(m_values.value(button));
    });
}

JexRadioButton *RadioButtonGroup::add(int value, const QString &label, QWidget *parent)
{
    auto *button = new JexRadioButton(label, parent);
    button->setEnabled(m_enabled);
    button->installEventFilter(this);
    m_group.addButton(button);
    m_values.insert(button, value);
    // Adding an unchecked button toggles nothing, so the focus policies are set here.
    markFocusStop();
    return button;
}

QList<JexRadioButton *> RadioButtonGroup::buttons() const
{
    QList<JexRadioButton *> buttons;
    for (QAbstractButton *button : m_group.buttons())
        buttons.append(static_cast<JexRadioButton *>(button));
    return buttons;
}

JexRadioButton *RadioButtonGroup::button(int value) const
{
    // If two buttons carry the same value, the one added first wins.
    for (JexRadioButton *button : buttons()) {
        if (m_values.value(button) == value)
            return button;
    }
    return nullptr;
}

JexRadioButton *RadioButtonGroup::selection() const
{
    return static_cast<JexRadioButton *>(m_group.checkedButton());
}

std::optional<int> RadioButtonGroup::selectedValue() const
{
    return selection() ? std::optional(m_values.value(selection())) : std::nullopt;
}

void RadioButtonGroup::setSelectedValue(int value)
{
    if (JexRadioButton *chosen = button(value))
        chosen->setChecked(true);
}

void RadioButtonGroup::clearSelection()
{
    // An exclusive group refuses to be without a selection.
    m_group.setExclusive(false);
    // Unchecking the selected button raises buttonToggled, which hands the focus stop to the first
    // usable button.
    for (JexRadioButton *button : buttons())
        button->setChecked(false);
    m_group.setExclusive(true);
}

void RadioButtonGroup::setEnabled(bool enabled)
{
    // Kept for the buttons that add() brings later. Those already here send EnabledChange, and the
    // filter then moves the focus stop.
    m_enabled = enabled;
    for (JexRadioButton *button : buttons())
        button->setEnabled(enabled);
}

bool RadioButtonGroup::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::Show
        || event->type() == QEvent::Hide) {
        markFocusStop();
    }
    return false;
}

// Without a usable selection, the first usable button stands in, so that the group can be reached.
void RadioButtonGroup::markFocusStop()
{
    const auto usable = [](const QWidget *button) {
        return button && button->isEnabled() && !isHiddenOnPurpose(button);
    };
    const QList<JexRadioButton *> all = buttons();
    const QWidget *stop = selection();
    // With A disabled, B and C usable and nothing selected, B is the stop; once C is selected, C
    // is. If no button is usable, the stop stays the selection or null. Null leaves all of them on
    // ClickFocus, which Tab skips.
    if (const auto first = std::ranges::find_if(all, usable); !usable(stop) && first != all.end())
        stop = *first;
    for (JexRadioButton *button : all)
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace orvelin
