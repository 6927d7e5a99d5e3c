/*
 * Keeps at most one tip on the stage, driven by the events given to observe. A ToolTip event looks
 * up a text and has show replace the current label; leaving, a key, a button or the wheel hides
 * it. m_source remembers the widget the tip belongs to, so that only that widget's own hiding
 * takes it away.
 */
#include "platform/ui/ToolTips.h"

#include "platform/ui/Label.h"
#include "platform/ui/Style.h"

#include <QAbstractItemView>
#include <QHelpEvent>

namespace orvelin {
namespace {

constexpr int kMaxWidth = 300;
constexpr int kGap = 14;

QString tipAt(const QWidget *widget, QPoint position)
{
    // In an item view the events reach the viewport, so the text comes from the item under the
    // pointer.
    const auto *view = qobject_cast<QAbstractItemView *>(widget->parentWidget());
    if (view && view->viewport() == widget)
        return view->indexAt(position).data(Qt::ToolTipRole).toString();
    return widget->toolTip();
}

} // namespace

void ToolTips::setEnabled(bool enabled)
{
    m_enabled = enabled;
    hide();
}

void ToolTips::setDelays(std::chrono::milliseconds show, std::chrono::milliseconds hide)
{
    m_showDelay = show;
    m_hideTimer.setInterval(hide);
}

void ToolTips::show(const QString &text, QPoint position)
{
    hide();
    if (!m_enabled || text.isEmpty())
        return;

    m_tip = m_factory ? m_factory() : new Label;
    m_tip->setParent(&m_stage);
    // Otherwise a tip under the pointer would take the mouse from its widget, whose Leave event
    // would hide the tip.
    m_tip->setAttribute(Qt::WA_TransparentForMouseEvents);
    Style::setName(m_tip, "toolTip");
    m_tip->setText(text);

    QSize size = m_tip->sizeHint();
    if (size.width() > kMaxWidth) {
        m_tip->setWordWrap(true);
        size = {kMaxWidth, m_tip->heightForWidth(kMaxWidth)};
    }
    // With a stage 600 high, a point at 580 and a tip 20 high, 614 does not fit, so the tip goes
    // above, at 546.
    const bool fitsBelow = position.y() + kGap + size.height() <= m_stage.height();
    m_tip->setGeometry({QPoint(qMax(0, qMin(position.x() + kGap, m_stage.width() - size.width())),
                               position.y() + (fitsBelow ? kGap : -kGap - size.height())),
                        size});
    m_tip->raise();
    m_tip->show();
    if (m_hideTimer.interval() > 0ms)
        m_hideTimer.start();
}

void ToolTips::hide()
{
    if (const QPointer<Label> tip = std::exchange(m_tip, nullptr)) {
        tip->hide();
        tip->deleteLater();
    }
    m_source.clear();
}

bool ToolTips::observe(QWidget *widget, const QEvent &event)
{
    switch (event.type()) {
    case QEvent::ToolTip: {
        const QPoint position = static_cast<const QHelpEvent &>(event).pos();
        QString text = tipAt(widget, position);
        for (const QWidget *outer = widget; outer && text.isEmpty(); outer = outer->parentWidget())
            text = outer->toolTip();
        show(text, widget->mapTo(&m_stage, position));
        // Set after show, which clears it by way of hide.
        m_source = widget;
        return true;
    }
    case QEvent::Hide:
        if (widget == m_source)
            hide();
        return false;
    case QEvent::Leave:
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
        hide();
        return false;
    default:
        return false;
    }
}

} // namespace orvelin
