#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace orvelin {

class FocusRing;
class Stage;

/// Knows which widget of a stage holds the focus, and keeps the ring around it. Screens use it
/// through Focus.h.
class FocusManager final : public QObject
{
    Q_OBJECT

public:
    explicit FocusManager(Stage &stage);

    QWidget *current();
    void setCurrent(QWidget *widget);

    /// Differs from current() while the focus is in a pop-up that has not been added yet.
    QWidget *lastOnStage() const { return m_lastOnStage; }

    /// Where keys begin: the holder of the focus, else the top-most modal pop-up, else the stage.
    QWidget *keyTarget();

    static void setOrder(QWidget *container, const QList<QWidget *> &order);
    QWidget *neighbour(QWidget *from, bool forward) const;
    void step(bool forward);

    /// The holder of the focus while the indicator is on, else null.
    QWidget *shownOn() const { return m_indicatorShown ? m_current.data() : nullptr; }
    void setIndicatorShown(bool shown);

    /// Is shown every event of the stage's widgets.
    void observe(QWidget *widget, const QEvent &event);

signals:
    void currentChanged(QWidget *current);
    void shownOnChanged();

private:
    void adoptQtFocus();
    void change(QWidget *widget);
    QWidget *scopeOf(QWidget *widget) const;
    void placeRing();

    Stage &m_stage;
    QPointer<QWidget> m_current;
    QPointer<QWidget> m_lastOnStage;
    QPointer<QWidget> m_lastQtFocus;
    QPointer<FocusRing> m_ring;
    bool m_indicatorShown = true;
};

} // namespace orvelin
