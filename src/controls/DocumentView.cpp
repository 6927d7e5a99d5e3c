#include "controls/DocumentView.h"

#include "platform/ui/Html.h"

#include <QScrollBar>

namespace orvelin {

DocumentView::DocumentView(QWidget *parent)
    : QTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setContextMenuPolicy(Qt::NoContextMenu);
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(NoFrame);
    viewport()->setAutoFillBackground(false);
}

void DocumentView::showHtml(const QString &html)
{
    setHtml(Html::sanitized(html));
    verticalScrollBar()->setValue(0);
}

void DocumentView::scrollByLines(int lines)
{
    QScrollBar *bar = verticalScrollBar();
    bar->setValue(bar->value() + lines * fontMetrics().lineSpacing());
}

} // namespace orvelin
