#pragma once

#include "platform/media/BarLook.h"

#include <QAbstractButton>

namespace orvelin {

/// A button of the control bar: its icon, or else its text in a frame. It never takes the focus.
class BarButton final : public QAbstractButton
{
    Q_OBJECT

public:
    BarButton(const BarLook &look, QWidget *parent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    BarLook m_look;
};

} // namespace orvelin
