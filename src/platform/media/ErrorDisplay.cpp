/*
 * Paints a black field with a warning sign and a wrapped message below it.
 */
#include "platform/media/ErrorDisplay.h"

#include "platform/ui/Icons.h"

#include <QPainter>

#include <algorithm>

namespace orvelin {

namespace {

constexpr int kSignSize = 56;
constexpr int kGap = 14;
constexpr int kMaxTextWidth = 520;
constexpr int kFontSize = 16;

} // namespace

ErrorDisplay::ErrorDisplay(const QColor &tint, QWidget *parent)
    : QWidget(parent)
    , m_tint(tint.isValid() ? tint : QColor(0xE5, 0x37, 0x2F))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString ErrorDisplay::translate(const MediaError &error)
{
    // Only a failed load has a wording of its own; all other errors share the generic one.
    return error.errorID == MediaError::LoadFailed ? qtTrId("chrome.error.load")
                                                   : qtTrId("chrome.error.generic");
}

void ErrorDisplay::setMessage(const QString &message)
{
    m_message = message;
    update();
}

void ErrorDisplay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    QFont textFont = font();
    textFont.setPixelSize(kFontSize);
    painter.setFont(textFont);

    constexpr int kFlags = Qt::AlignHCenter | Qt::TextWordWrap;
    // Keeps a gap on both sides; from a width of 548 on, the text stays 520 wide.
    const int textWidth = std::min(width() - 2 * kGap, kMaxTextWidth);
    QRect text((width() - textWidth) / 2, 0, textWidth, height());
    // Sign, gap and text are centred as one block. With a height of 400 and a text 30 high, top is
    // (400 - 56 - 14 - 30) / 2 = 150 and the text starts at 220.
    const int top =
        (height() - kSignSize - kGap - painter.boundingRect(text, kFlags, m_message).height()) / 2;
    text.setTop(top + kSignSize + kGap);

    Icons::paint(painter, QRectF(0, top, width(), kSignSize), "error_outline", m_tint);
    painter.setPen(Qt::white);
    painter.drawText(text, kFlags, m_message);
}

} // namespace orvelin
