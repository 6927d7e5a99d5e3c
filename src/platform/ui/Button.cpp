/*
 * Paints a push button from its style and state, and lets Space press it. The key handlers set and
 * clear the down state, paintEvent picks the fill and text colour, and paintContent lays out icon
 * and label in the font that fontFitting finds. Subclasses can replace the content and the key
 * handling.
 */
#include "platform/ui/Button.h"

#include "platform/ui/Keys.h"
#include "platform/ui/Style.h"

#include <QPainter>

namespace orvelin {
namespace {

constexpr QSize kSmallestSize(24, 22);
constexpr int kPreferredHeight = 30;
constexpr int kPreferredMargin = 14;
constexpr int kSmallestMargin = 4;
constexpr int kIconGap = 6;
constexpr int kSmallestFontSize = 9;
constexpr qreal kDisabledOpacity = 0.4;
/// Of a disabled button's text and icon over its faded box, which keeps the text legible.
constexpr qreal kDisabledContentOpacity = 0.65;

} // namespace

Button::Button(QWidget *parent)
    : QAbstractButton(parent)
{
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Layouts may change the width but hold the height at that of sizeHint.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setIconSize({18, 18});
    Keys::onDown(this, this, &Button::onKeyDown);
    Keys::onUp(this, this, &Button::onKeyUp);
}

Button::Button(const QString &text, QWidget *parent)
    : Button(parent)
{
    setText(text);
}

Button::Button(const QString &text, QAnyStringView styleName, QWidget *parent)
    : Button(text, parent)
{
    Style::setName(this, styleName);
}

QSize Button::sizeHint() const
{
    // A style sheet may set another font, which is applied no later than here, before the text is
    // measured.
    ensurePolished();
    const int iconWidth = icon().isNull() ? 0 : iconSize().width() + kIconGap;
    return {fontMetrics().horizontalAdvance(text()) + iconWidth + 2 * kPreferredMargin,
            kPreferredHeight};
}

QSize Button::minimumSizeHint() const
{
    return kSmallestSize;
}

void Button::paintEvent(QPaintEvent *)
{
    const Style style = Style::of(this);
    const SkinState state = SkinState::of(this);

    QColor fill;
    QColor ink = palette().color(QPalette::Active, QPalette::ButtonText);
    // A disabled button that holds the focus keeps its dimmed look, which its text stands out of.
    if (state.focused && isEnabled()) {
        fill = style.color("focusFillColor");
        ink = style.color("focusTextColor", ink);
    } else if (state.selected) {
        fill = style.color("selectedColor");
        ink = style.color("selectedTextColor", ink);
    } else if (state.phase == SkinState::Over || state.phase == SkinState::Down) {
        fill = style.color("overColor");
    }
    // Darkens whichever fill was chosen above, so a press shows on a focused or selected button
    // too. Without a fill from the style there is nothing to darken.
    if (state.phase == SkinState::Down && fill.isValid())
        fill = fill.darker(112);

    QPainter painter(this);
    painter.setOpacity(isEnabled() ? 1 : kDisabledOpacity);
    style.paintBox(painter, rect(), fill);
    painter.setOpacity(isEnabled() ? 1 : kDisabledContentOpacity);
    painter.setPen(ink);
    paintContent(painter, rect().adjusted(kSmallestMargin, 0, -kSmallestMargin, 0));
}

void Button::paintContent(QPainter &painter, const QRect &rect)
{
    // Unlike in sizeHint, the gap counts only if there is a text, so that an icon alone is
    // centred.
    const int iconWidth =
        icon().isNull() ? 0 : iconSize().width() + (text().isEmpty() ? 0 : kIconGap);
    const QSize room = rect.size().shrunkBy({iconWidth, 0, 0, 0});
    painter.setFont(fontFitting(room, Qt::TextSingleLine));
    const QFontMetrics metrics = painter.fontMetrics();
    // The font may have stopped at its smallest size with the label still too wide; only then is
    // it elided.
    const bool fits = metrics.horizontalAdvance(text()) <= room.width();
    const QString label = fits ? text() : metrics.elidedText(text(), Qt::ElideRight, room.width());

    // Centres icon and label as one group. In a width of 92 with an 18 wide icon, the gap of 6 and
    // a label of 40, the room is 68 and the icon starts at 14; the label runs from 38 to 78, which
    // leaves 14 on the right as well.
    const int left = rect.x() + (room.width() - metrics.horizontalAdvance(label)) / 2;
    icon().paint(&painter, QRect(QPoint(left, rect.y() + (rect.height() - iconSize().height()) / 2),
                                 iconSize()));
    painter.drawText(QRect(left + iconWidth, rect.y(), room.width(), rect.height()),
                     Qt::AlignVCenter | Qt::TextSingleLine, label);
}

void Button::onKeyDown(KeyEvent &event)
{
    if (event.key() == Key::Space && isEnabled())
        setDown(true);
}

void Button::onKeyUp(KeyEvent &event)
{
    // A release of Space whose press the button did not take, say because the focus came in
    // between, does not click.
    if (event.key() == Key::Space && isDown()) {
        setDown(false);
        click();
    }
}

QFont Button::fontFitting(QSize room, int textFlags) const
{
    QFont fitting = font();
    // Measures before each step down: if 10 is the first size to fit, a font of 12 is tried at 12,
    // 11 and 10. Size 9 is returned unmeasured, so the caller must still expect an overflow, and a
    // font that starts at 9 or less stays as it is.
    for (int size = fontInfo().pixelSize(); size > kSmallestFontSize; --size) {
        // If the flags ask for word wrap, lines break at the width of the room, and the height
        // decides.
        const QSize needed =
            QFontMetrics(fitting).boundingRect(QRect({}, room), textFlags, text()).size();
        if (needed.width() <= room.width() && needed.height() <= room.height())
            break;
        fitting.setPixelSize(size - 1);
    }
    return fitting;
}

} // namespace orvelin
