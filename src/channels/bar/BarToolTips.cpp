/*
 * Controls are registered with the edge their tip starts from, and the event filter then turns the
 * pointer's entry into a fresh label on the stage. Leaving, hiding or pressing a control takes the
 * label away, and so does the timer when the pointer rests too long. Showing begins with hiding,
 * so two tips never stand side by side.
 */
#include "channels/bar/BarToolTips.h"

#include "core/JexToolTip.h"
#include "platform/ui/Stage.h"

#include <QEvent>

namespace orvelin {

BarToolTips::BarToolTips(Stage &stage, QWidget *bar)
    : QObject(bar)
    , m_stage(stage)
    , m_bar(bar)
{}

BarToolTips::~BarToolTips()
{
    // The tip is a child of the stage, so it would outlive the bar if it were not deleted here.
    if (m_tip)
        m_tip->deleteLater();
}

void BarToolTips::attach(QWidget *control, Qt::Edge edge)
{
    m_edges.insert(control, edge);
    control->installEventFilter(this);
}

bool BarToolTips::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Enter:
        show(*static_cast<QWidget *>(watched));
        break;
    case QEvent::Leave:
    case QEvent::Hide:
    case QEvent::MouseButtonPress:
        hide();
        break;
    default:
        break;
    }
    // The control still gets its own enter, leave and press events.
    return false;
}

void BarToolTips::show(const QWidget &control)
{
    hide();
    if (!m_stage.toolTips().isEnabled() || control.accessibleName().isEmpty())
        return;

    Label *tip = JexToolTip::create();
    m_tip = tip;
    tip->setParent(&m_stage);
    tip->setAttribute(Qt::WA_TransparentForMouseEvents);
    tip->setText(control.accessibleName());
    tip->adjustSize();

    const int edge = m_edges.value(&control) == Qt::RightEdge ? control.width() : 0;
    const int left = control.mapTo(&m_stage, QPoint(edge, 0)).x();
    // Keeps the tip inside the right border: on a stage 800 wide, a tip of 120 that would begin at
    // 750 begins at 680.
    tip->move(qMin(left, m_stage.width() - tip->width()), m_bar->y() + m_bar->height());
    tip->show();
    m_hideTimer.start();
}

void BarToolTips::hide()
{
    m_hideTimer.stop();
    if (const QPointer<QWidget> tip = std::exchange(m_tip, nullptr)) {
        tip->hide();
        tip->deleteLater();
    }
}

} // namespace orvelin
