#pragma once

#include "platform/ui/Button.h"

namespace orvelin {

/// An arrow of a value spinner, drawn by the ArrowButtonSkin that its style names as "skinClass".
/// It never takes the focus.
class SpinnerButton final : public Button
{
    Q_OBJECT

public:
    enum Direction { Left, Right };

    SpinnerButton(Direction direction, QSize size, QWidget *parent);

private:
    void paintEvent(QPaintEvent *event) override;

    Direction m_direction;
};

} // namespace orvelin
