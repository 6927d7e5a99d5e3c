/*
 * Sizes, places and paints a bubble of text with an optional picture above it. showAt() and
 * setPreview() each store their part and call place(), which works out the geometry from both, so
 * they may come in either order.
 */
#include "platform/media/ScrubHint.h"

#include <QPainter>

#include <algorithm>

namespace orvelin {

namespace {

constexpr int kPadding = 3;
constexpr int kPreviewHeight = 90;

} // namespace

ScrubHint::ScrubHint(const BarLook &look, QWidget *parent)
    : QWidget(parent)
    , m_look(look)
{
    // The bubble must not take the pointer from what lies under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void ScrubHint::showAt(QPoint foot, const QString &text)
{
    m_foot = foot;
    m_text = text;
    place();
    raise();
    show();
}

void ScrubHint::setPreview(const QImage &image, qreal aspectRatio)
{
    m_preview = image;
    // The given ratio decides the width, not the image's own shape: 16:9 makes 160x90.
    m_previewSize =
        image.isNull() ? QSize(0, 0) : QSize(qRound(kPreviewHeight * aspectRatio), kPreviewHeight);
    place();
}

void ScrubHint::place()
{
    const QFontMetrics metrics(m_look.font(font(), true));
    const int contentWidth =
        std::max(metrics.horizontalAdvance(m_text) + 4 * kPadding, m_previewSize.width());
    resize(contentWidth + 2 * kPadding, m_previewSize.height() + metrics.height() + 3 * kPadding);
    // Never below 0, because std::clamp() needs an upper bound no smaller than the lower. In a
    // parent 800 wide, a hint of 166 with its foot at 790 would start at 707 and is held at 634.
    const int maxX = std::max(parentWidget()->width() - width(), 0);
    move(std::clamp(m_foot.x() - width() / 2, 0, maxX), m_foot.y() - height());
    update();
}

void ScrubHint::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_look.background);
    painter.drawRoundedRect(rect(), kPadding, kPadding);

    QRect textArea = rect();
    if (hasPreview()) {
        painter.drawImage(QRect({kPadding, kPadding}, m_previewSize), m_preview);
        textArea.setTop(kPadding + m_previewSize.height());
    }
    painter.setPen(m_look.foreground);
    painter.setFont(m_look.font(font(), true));
    painter.drawText(textArea, Qt::AlignCenter, m_text);
}

} // namespace orvelin
