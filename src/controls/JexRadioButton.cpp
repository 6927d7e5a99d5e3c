/*
 * Sizes a radio button, places its picture and lets Left and Right choose a neighbour in its
 * button group. The choice is made by clicking the neighbour, so it raises the same signals as a
 * click by the user.
 */
#include "controls/JexRadioButton.h"

#include "platform/ui/Focus.h"
#include "platform/ui/KeyEvent.h"
#include "platform/ui/Style.h"

#include <QButtonGroup>

namespace orvelin {
namespace {

constexpr int kSpareWidth = 100;
constexpr qreal kPictureSide = 14;
/// In a button of the usual height.
constexpr qreal kPictureTop = 4.4;
constexpr qreal kUsualHeight = 24;

} // namespace

JexRadioButton::JexRadioButton(const QString &label, QWidget *parent)
    : ToggleControl(label, parent)
{}

QSize JexRadioButton::sizeHint() const
{
    const QSize tight = ToggleControl::sizeHint();
    if (m_compact)
        return tight;
    const QMargins padding = Style::of(this).padding();
    // The height of 0 leaves the base class's height as it is; only the width can grow.
    return tight.expandedTo(
        {fontMetrics().horizontalAdvance(text()) + kSpareWidth + padding.top() + padding.bottom(),
         0});
}

void JexRadioButton::setCompact(bool compact)
{
    m_compact = compact;
    updateGeometry();
}

QRectF JexRadioButton::pictureRect() const
{
    // Half of the extra height is added: a button 30 high puts the picture at 4.4 + 3 = 7.4.
    return {0, kPictureTop + (height() - kUsualHeight) / 2, kPictureSide, kPictureSide};
}

void JexRadioButton::onKeyDown(KeyEvent &event)
{
    if (!group() || !isEnabled() || (event.key() != Key::Left && event.key() != Key::Right))
        return;

    const QList<QAbstractButton *> buttons = group()->buttons();
    const int step = event.key() == Key::Right ? 1 : -1;
    // Passes over disabled and hidden buttons and stops at the ends without wrapping. From 1,
    // Right goes to 3 if 2 is disabled.
    for (qsizetype i = buttons.indexOf(this) + step; i >= 0 && i < buttons.size(); i += step) {
        if (buttons[i]->isEnabled() && buttons[i]->isVisible()) {
            // The focus moves before the click, so a handler of the click may still send it
            // elsewhere.
            Focus::set(buttons[i]);
            buttons[i]->click();
            return;
        }
    }
}

} // namespace orvelin
