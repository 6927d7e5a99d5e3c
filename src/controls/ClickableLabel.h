#pragma once

#include "platform/ui/Label.h"

#include <QMouseEvent>

namespace orvelin {

class ClickableLabel final : public Label
{
    Q_OBJECT

public:
    using Label::Label;

signals:
    void clicked();

private:
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
            emit clicked();
    }
};

} // namespace orvelin
