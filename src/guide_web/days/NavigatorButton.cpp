/*
 * Draws a glyph button whose look follows the pointer, the enabled state and the last click. A
 * click sets the dimmed flag, event() clears it, and both go through setDimmed, which asks for a
 * repaint. Painting reads the theme and style afresh, so no colours are kept between paints.
 */
#include "guide_web/days/NavigatorButton.h"

#include "platform/ui/Icons.h"
#include "platform/ui/KeyEvent.h"
#include "platform/ui/Style.h"
#include "skins/Palette.h"
#include "skins/Shapes.h"

#include <QEvent>
#include <QPainter>

namespace orvelin {

namespace {

struct Fill
{
    QRgb top;
    QRgb bottom;
};

constexpr Fill kLightFill{0xF5F5F5, 0xA1A1A1};
constexpr Fill kDarkFill{0xB7BABC, 0x636363};
constexpr Fill kOverFill{0xD6D6D6, 0xAAAAAA};
constexpr qreal kDimmedOpacity = 0.5;
constexpr qreal kGlyphMargin = 3;

} // namespace

NavigatorButton::NavigatorButton(const char *glyph, QWidget *parent)
    : Button(parent)
    , m_glyph(glyph)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // A click made by key while the pointer is elsewhere must not dim the button, as no Leave
    // event would follow to undo it.
    connect(this, &Button::clicked, this, [this] { setDimmed(underMouse()); });
}

bool NavigatorButton::event(QEvent *event)
{
    if (event->type() == QEvent::Leave || event->type() == QEvent::EnabledChange)
        setDimmed(false);
    return Button::event(event);
}

void NavigatorButton::paintEvent(QPaintEvent *)
{
    const Palette theme = Palette::current();
    const Style style = Style::of(this);
    const Fill plain = theme.isLight ? kLightFill : kDarkFill;
    // A disabled button under the pointer keeps its plain fill and is told apart by its opacity
    // alone.
    const Fill fill = underMouse() && isEnabled() ? kOverFill : plain;
    const qreal alpha = style.number("fillAlpha", 1);

    QPainter painter(this);
    const PainterScope scope(painter, m_dimmed || !isEnabled() ? kDimmedOpacity : 1);
    painter.fillPath(
        roundedRect(rect(), style.number("cornerRadius")),
        verticalGradient(rect(), withAlpha(fill.top, alpha), withAlpha(fill.bottom, alpha)));
    Icons::paint(painter, inset(rect(), kGlyphMargin), m_glyph, theme.text);
}

void NavigatorButton::onKeyDown(KeyEvent &event)
{
    if (event.key() == Key::Enter || event.key() == Key::Space) {
        event.consume();
        click();
    }
}

void NavigatorButton::setDimmed(bool dimmed)
{
    m_dimmed = dimmed;
    update();
}

} // namespace orvelin
