/*
 * Measures and paints a picture with a label to its right. Both sizeHint() and paintEvent() start
 * from the subclass's pictureRect() and kLabelGap, so a change to one has to be made in the other.
 */
#include "controls/ToggleControl.h"

#include "platform/ui/Style.h"
#include "skins/ToggleSkin.h"

#include <QPainter>

namespace orvelin {
namespace {

constexpr int kHeight = 24;
constexpr int kLabelGap = 6;

} // namespace

ToggleControl::ToggleControl(const QString &label, QWidget *parent)
    : Button(label, parent)
{
    setCheckable(true);
    // Fixed in both directions, so that a layout gives exactly sizeHint().
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ToggleControl::sizeHint() const
{
    // The size may be asked for before the first showing; without this the label would be measured
    // before the style's font is applied.
    ensurePolished();
    const int label =
        text().isEmpty() ? 0 : kLabelGap + fontMetrics().horizontalAdvance(text()) + 2;
    // With a picture ending at 15.5 and a label 40 wide this is 16 + 6 + 40 + 2 = 64. paintEvent()
    // starts the label at 22 and so has 42 for it.
    return {qCeil(pictureRect().right()) + label, kHeight};
}

void ToggleControl::paintEvent(QPaintEvent *)
{
    const Style style = Style::of(this);
    const SkinState state = SkinState::of(this);

    QPainter painter(this);
    if (state.focused)
        painter.fillRect(rect(), style.color("focusFillColor"));
    if (const Skin *skin = style.skin("iconSkin"))
        skin->paint(painter, pictureRect(), style, state);

    const QRect label = rect().adjusted(qCeil(pictureRect().right()) + kLabelGap, 0, 0, 0);
    // Set after the picture, so it fades the label alone; the picture's skin gets the state
    // instead.
    painter.setOpacity(isEnabled() ? 1 : ToggleSkin::kDisabledOpacity);
    painter.setPen(state.focused ? style.color("focusTextColor")
                                 : palette().color(QPalette::Active, QPalette::ButtonText));
    painter.setFont(fontFitting(label.size(), Qt::TextSingleLine));
    painter.drawText(label, Qt::AlignVCenter | Qt::TextSingleLine, text());
}

} // namespace orvelin
