/*
 * Sizes and paints one button of the bar from its BarLook, and leaves click handling to
 * QAbstractButton. All measures are shares of the look's unit, so a button scales with its bar.
 * The highlight is worked out at each paint from the pointer and the down state, so a change of
 * either needs a repaint.
 */
#include "platform/media/BarButton.h"

#include "platform/ui/PaintCache.h"

#include <QPainter>

#include <algorithm>

namespace orvelin {
namespace {

/// A disabled button's ink: clearly fainter than an enabled one's, yet legible over the bar.
constexpr int kDisabledAlpha = 170;

} // namespace

BarButton::BarButton(const BarLook &look, QWidget *parent)
    : QAbstractButton(parent)
    , m_look(look)
{
    setFocusPolicy(Qt::NoFocus);
    // Makes Qt repaint the button when the pointer enters or leaves it, which paintEvent needs
    // because it reads underMouse().
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
}

QSize BarButton::sizeHint() const
{
    // Measured in the bold font that paintEvent draws with. With a unit of 40, a text 30 wide
    // gives 30 + 24 = 54, while a text 10 wide gives 34 and is raised to 40.
    const int textWidth = QFontMetrics(m_look.font(font(), true)).horizontalAdvance(text());
    return {std::max(m_look.unit, textWidth + m_look.share(0.6)), m_look.unit};
}

void BarButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool highlighted = isEnabled() && (underMouse() || isDown());
    if (highlighted) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_look.faded(isDown() ? 56 : 28));
        painter.drawRoundedRect(rect().adjusted(1, 2, -1, -2), m_look.share(0.15),
                                m_look.share(0.15));
    }

    // Set before the icon is painted, because a normal picture from ChromeAssets takes its colour
    // from this pen.
    painter.setPen(
        QPen(isEnabled() ? m_look.foreground : m_look.faded(kDisabledAlpha), m_look.unit / 30.0));
    if (!icon().isNull()) {
        const int inset = m_look.share(0.13);
        icon().paint(&painter, rect().adjusted(inset, inset, -inset, -inset));
        return;
    }
    const QRectF frame = QRectF(rect()).adjusted(m_look.unit * 0.14, m_look.unit * 0.23,
                                                 m_look.unit * -0.14, m_look.unit * -0.23);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame, m_look.share(0.08), m_look.share(0.08));
    painter.setFont(m_look.font(font(), true));
    painter.drawText(frame, Qt::AlignCenter | Qt::TextDontClip, text());
}

void BarButton::mouseMoveEvent(QMouseEvent *event)
{
    // A held button comes up while the pointer is off it, and goes down again on its return.
    const bool down = isDown();
    QAbstractButton::mouseMoveEvent(event);
    if (isDown() != down)
        PaintCache::update(this);
}

} // namespace orvelin
