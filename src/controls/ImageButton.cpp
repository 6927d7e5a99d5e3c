/*
 * Draws a picture and, to its right, a label that a temporary QTextDocument lays out at each
 * paint. Plain text from the base button is escaped and takes the same path as formatted text, so
 * both are placed alike.
 */
#include "controls/ImageButton.h"

#include "platform/ui/Html.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QPainter>
#include <QTextDocument>

namespace orvelin {
namespace {

constexpr int kPictureSide = 22;
constexpr int kPictureLeft = 10;
constexpr int kLabelLeft = 37;

} // namespace

ImageButton::ImageButton(QWidget *parent)
    : Button(parent)
{
    setIconSize({kPictureSide, kPictureSide});
}

QRect ImageButton::pictureRect() const
{
    // Centred only without a label: a width of 100 gives (100 - 22) / 2 = 39.
    return {label().isEmpty() ? (width() - kPictureSide) / 2 : kPictureLeft,
            (height() - kPictureSide) / 2, kPictureSide, kPictureSide};
}

void ImageButton::setHtmlLabel(const QString &html)
{
    if (html == m_htmlLabel)
        return;
    m_htmlLabel = html;
    // Drops the plain text, so that clearing the formatted label later does not bring an old one
    // back.
    setText({});
    update();
    emit htmlLabelChanged();
}

bool ImageButton::event(QEvent *event)
{
    // Clearing the tip raises ToolTipChange once more; the test for an empty tip ends that
    // recursion.
    if (event->type() == QEvent::ToolTipChange && !toolTip().isEmpty())
        setToolTip({});
    return Button::event(event);
}

void ImageButton::paintContent(QPainter &painter, const QRect &)
{
    icon().paint(&painter, pictureRect());

    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(font());
    document.setHtml(m_htmlLabel.isEmpty() ? text().toHtmlEscaped() : Html::sanitized(m_htmlLabel));

    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, painter.pen().color());
    painter.translate(icon().isNull() ? 0 : kLabelLeft, (height() - document.size().height()) / 2);
    document.documentLayout()->draw(&painter, context);
}

} // namespace orvelin
