#pragma once

#include <QEvent>
#include <QWidget>

namespace orvelin::test {

/// Counts the paints of a widget, of its own and those that others ask of it, as in a grab. It
/// lives as long as the widget.
class PaintCounter final : public QObject
{
public:
    explicit PaintCounter(QWidget *widget)
        : QObject(widget)
    {
        widget->installEventFilter(this);
    }

    int paints() const { return m_paints; }

private:
    bool eventFilter(QObject *, QEvent *event) override
    {
        m_paints += event->type() == QEvent::Paint;
        return false;
    }

    int m_paints = 0;
};

} // namespace orvelin::test
