#pragma once

#include <QPointer>
#include <QWidget>

namespace orvelin {

/// Draws the "focusSkin" of a control around it. It lies in the control's pop-up, so that it fades
/// and is covered with it.
///
/// A control without a box of its own names a "focusPadding": it fills itself with
/// "focusFillColor", and the ring carries that fill on to the left and right.
class FocusRing final : public QWidget
{
    Q_OBJECT

public:
    explicit FocusRing(QWidget *host);

    void surround(QWidget *target);

private:
    void paintEvent(QPaintEvent *event) override;

    QPointer<QWidget> m_target;
};

} // namespace orvelin
