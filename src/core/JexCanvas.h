#pragma once

#include <QWidget>

namespace orvelin {

/// The base of full screens, panels and overlays. A subclass needs Q_OBJECT for
/// PopUpUtils::className() to know it.
class JexCanvas : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    /// Both do nothing while the canvas is not on the stage.
    void positionScreenToCenter();
    void positionScreenToHorizontalCenter();
};

} // namespace orvelin
