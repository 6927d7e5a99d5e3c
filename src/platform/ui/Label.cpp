/*
 * Shows one text either literally or as sanitized markup, and shortens a plain single line while
 * painting. The text itself stays whole; elides() decides for both the size hint and the painting
 * whether shortening applies. Margins and alignment are taken from the style at each style change.
 */
#include "platform/ui/Label.h"

#include "platform/base/Literals.h"
#include "platform/ui/Html.h"
#include "platform/ui/Style.h"

#include <QEvent>
#include <QPainter>

namespace orvelin {

Label::Label(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setIndent(0);
}

Label::Label(const QString &text, QWidget *parent)
    : Label(parent)
{
    setText(text);
}

Label::Label(const QString &text, QAnyStringView styleName, QWidget *parent)
    : Label(text, parent)
{
    Style::setName(this, styleName);
}

void Label::setText(const QString &text)
{
    // After setHtml() the format is still rich, so it must turn plain before the new text arrives.
    setTextFormat(Qt::PlainText);
    QLabel::setText(text);
}

void Label::setHtml(const QString &html)
{
    // The plain text must be gone before the format changes, or it would be read as markup.
    QLabel::setText({});
    setTextFormat(Qt::RichText);
    QLabel::setText(Html::sanitized(html));
}

void Label::setTruncating(bool truncating)
{
    m_truncating = truncating;
    // The minimum size depends on the flag, so layouts have to ask again.
    updateGeometry();
    update();
}

QSize Label::minimumSizeHint() const
{
    const QSize size = QLabel::minimumSizeHint();
    // The width may shrink to twice the height: a hint of 120 by 16 becomes 32 by 16, while 20 by
    // 16 stays.
    return elides() ? size.boundedTo({2 * size.height(), size.height()}) : size;
}

bool Label::event(QEvent *event)
{
    if (event->type() == QEvent::StyleChange)
        followStyle();
    return QLabel::event(event);
}

void Label::paintEvent(QPaintEvent *event)
{
    if (!elides() || fontMetrics().horizontalAdvance(text()) <= contentsRect().width()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter(this).drawText(
        contentsRect(), int(alignment()),
        fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width()));
}

bool Label::elides() const
{
    return m_truncating && textFormat() == Qt::PlainText && !wordWrap() && !text().isEmpty()
           && !text().contains(u'\n');
}

void Label::followStyle()
{
    const Style style = Style::of(this);
    if (const QMargins padding = style.padding(); !padding.isNull())
        setContentsMargins(padding);

    if (const QString align = style.text("textAlign"); !align.isEmpty()) {
        const Qt::Alignment across = align == "center"_L1  ? Qt::AlignHCenter
                                     : align == "right"_L1 ? Qt::AlignRight
                                                           : Qt::AlignLeft;
        // Only the horizontal half is replaced: vertically centred text that is told "right" stays
        // vertically centred.
        setAlignment((alignment() & Qt::AlignVertical_Mask) | across);
    }
}

} // namespace orvelin
