/*
 * Paints two progress bars with a line of text below them. The setters store bar lengths in pixels
 * and schedule a repaint, and paintEvent() draws from that stored state.
 */
#include "app/windows/PreloaderDisplay.h"

#include "skins/Palette.h"

#include <QPainter>

#include <algorithm>

namespace orvelin {
namespace {

constexpr int kBarHeight = 6;
constexpr int kBarGap = 4;
constexpr int kTextHeight = 24;

int barWidth(double fraction)
{
    // Fractions outside 0 to 1 give an empty or a full bar; 2/3 gives 183 of 275 pixels.
    return qRound(std::clamp(fraction, 0.0, 1.0) * PreloaderDisplay::kBarWidth);
}

} // namespace

PreloaderDisplay::PreloaderDisplay(QWidget *parent)
    : QWidget(parent)
{
    // 12 for the bars, 4 for the gap and 24 for the text make a height of 40.
    resize(kBarWidth, 2 * kBarHeight + kBarGap + kTextHeight);
}

void PreloaderDisplay::setMainProgress(double fraction)
{
    m_mainBar = barWidth(fraction);
    update();
}

void PreloaderDisplay::setInitalizeProgress(double fraction)
{
    m_initializeBar = barWidth(fraction);
    update();
}

void PreloaderDisplay::setText(const QString &text)
{
    m_text = text;
    update();
}

void PreloaderDisplay::paintEvent(QPaintEvent *)
{
    // Read at each paint, so a changed palette shows with the next one.
    const Palette colors = Palette::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const auto paintBar = [&](int top, int width, const QColor &color) {
        painter.setBrush(color);
        painter.drawRoundedRect(0, top, width, kBarHeight, kBarHeight / 2.0, kBarHeight / 2.0);
    };
    for (const auto &[top, filled] :
         {std::pair(0, m_mainBar), std::pair(kBarHeight + kBarGap, m_initializeBar)}) {
        // The full-length track goes first, since the filled part is painted over it.
        paintBar(top, kBarWidth, colors.control);
        paintBar(top, filled, colors.accent);
    }
    // Text is drawn with the pen, which was switched off to keep outlines from the bars.
    painter.setPen(colors.muted);
    painter.drawText(rect(), Qt::AlignHCenter | Qt::AlignBottom, m_text);
}

} // namespace orvelin
