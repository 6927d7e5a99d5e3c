#include "controls/DropDownList.h"

#include "controls/RowRenderer.h"
#include "platform/ui/Stage.h"

#include <QScrollBar>

namespace orvelin {
namespace {

constexpr int kRowHeight = 26;
constexpr int kMargin = 4;
constexpr int kGap = 4;

} // namespace

DropDownList::DropDownList(Stage &stage, QWidget *box)
    : QListWidget(&stage)
    , m_box(box)
{
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setViewportMargins(kMargin, kMargin, kMargin, kMargin);
    viewport()->setAttribute(Qt::WA_Hover);
    setItemDelegate(new RowRenderer({0, kRowHeight}, this));

    const auto dismissUnlessOwn = [this](const QWidget *widget) {
        if (isVisible() && !isAncestorOf(widget) && !m_box->isAncestorOf(widget))
            emit dismissed();
    };
    connect(&stage, &Stage::pointerPressed, this, dismissUnlessOwn);
    connect(&stage.focus(), &FocusManager::currentChanged, this, dismissUnlessOwn);
    connect(&stage, &Stage::resized, this, &DropDownList::dismissed);
    stage.openKeyLayer(*this, [this] { emit dismissed(); });
}

void DropDownList::drop(int rowCount)
{
    const QRect stage = parentWidget()->rect();
    const QRect anchor(m_box->mapTo(parentWidget(), QPoint()), m_box->size());
    setFont(m_box->font());

    const int below = stage.bottom() - anchor.bottom() - kGap;
    const int above = anchor.top() - kGap;
    const int wanted = qMin(count(), rowCount);
    const bool opensDown = wanted * kRowHeight + 2 * kMargin <= below || below >= above;
    const int rows =
        qMax(1, qMin(wanted, ((opensDown ? below : above) - 2 * kMargin) / kRowHeight));
    const int height = rows * kRowHeight + 2 * kMargin;

    int widest = 0;
    for (int row = 0; row < count(); ++row)
        widest = qMax(widest, RowRenderer::plainWidth(fontMetrics(), model()->index(row, 0)));
    const int scrollBar = rows < count() ? verticalScrollBar()->sizeHint().width() : 0;
    const int width = qMin(qMax(anchor.width(), widest + 2 * kMargin + scrollBar), stage.width());

    setGeometry(qBound(0, anchor.x(), stage.width() - width),
                opensDown ? anchor.bottom() + 1 + kGap : anchor.top() - kGap - height, width,
                height);
    raise();
    show();
    scrollToItem(currentItem(), PositionAtCenter);
}

} // namespace orvelin
