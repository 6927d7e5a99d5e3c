/*
 * Breaks a text into at most six lines, fixes the widget's height to them and announces each
 * change of that height. A new text or a new width breaks the lines again; painting only draws the
 * stored ones.
 */
#include "guide_fullscreen/widgets/DescriptionBox.h"

#include "platform/ui/Style.h"

#include <QPainter>
#include <QResizeEvent>
#include <QTextLayout>

namespace orvelin {

namespace {

constexpr int kLineHeight = 20;
constexpr int kPadding = 15;
constexpr int kMaxLines = 6;

} // namespace

DescriptionBox::DescriptionBox(QWidget *parent)
    : QWidget(parent)
{
    Style::setName(this, "guideDescription");
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFixedHeight(0);
}

void DescriptionBox::setText(const QString &text)
{
    m_text = text.simplified();
    breakLines();
}

void DescriptionBox::breakLines()
{
    // The style sheet's font must be in place before anything is measured.
    ensurePolished();
    const int room = width() - 2 * kPadding;
    m_lines.clear();
    QTextLayout layout(m_text, font());
    layout.beginLayout();
    while (!m_text.isEmpty() && m_lines.size() < kMaxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(room);
        const bool last = m_lines.size() + 1 == kMaxLines;
        // The sixth line takes all the remaining text, so that eliding it shows an ellipsis when
        // there is more.
        const QString text = m_text.mid(line.textStart(), last ? -1 : line.textLength()).trimmed();
        m_lines.append(fontMetrics().elidedText(text, Qt::ElideRight, room));
    }
    layout.endLayout();

    const int needed = m_lines.isEmpty() ? 0 : int(m_lines.size()) * kLineHeight + 2 * kPadding;
    // A fixed height is also the maximum height, so this compares with the last one set. Six lines
    // need 6 * 20 + 2 * 15 = 150 pixels.
    if (needed != maximumHeight()) {
        setFixedHeight(needed);
        emit heightChanged(needed);
    }
    update();
}

void DescriptionBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QRect line(kPadding, kPadding, width() - kPadding, kLineHeight);
    for (const QString &text : std::as_const(m_lines)) {
        painter.drawText(line, Qt::AlignVCenter, text);
        line.translate(0, kLineHeight);
    }
}

void DescriptionBox::resizeEvent(QResizeEvent *event)
{
    // The resize caused by the new height keeps the width and breaks nothing again.
    if (event->size().width() != event->oldSize().width())
        breakLines();
}

} // namespace orvelin
