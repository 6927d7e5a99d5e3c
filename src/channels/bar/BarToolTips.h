#pragma once

#include "platform/base/Timer.h"

#include <QHash>
#include <QPointer>

class QWidget;

namespace orvelin {

class Stage;

/// Names the control under the pointer at once and beneath the bar, where the tip covers no logo.
/// It shows QWidget::accessibleName(), since the stage would show a toolTip() a second time.
class BarToolTips final : public QObject
{
    Q_OBJECT

public:
    /// A child of the bar.
    BarToolTips(Stage &stage, QWidget *bar);
    ~BarToolTips() override;

    /// The tip begins at that edge of the control, left or right.
    void attach(QWidget *control, Qt::Edge edge = Qt::LeftEdge);

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void show(const QWidget &control);
    void hide();

    Stage &m_stage;
    const QWidget *m_bar;
    QHash<const QObject *, Qt::Edge> m_edges;
    QPointer<QWidget> m_tip;
    Timer m_hideTimer{Timer::SingleShot, 5s, [this] { hide(); }};
};

} // namespace orvelin
