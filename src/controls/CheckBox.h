#pragma once

#include "controls/ToggleControl.h"

namespace orvelin {

/// The style name "menuCheckBox" gives the look of the control menu's options.
class CheckBox final : public ToggleControl
{
    Q_OBJECT

public:
    explicit CheckBox(const QString &label = {}, QWidget *parent = nullptr);

signals:
    /// A click has toggled the box.
    void change();

private:
    QRectF pictureRect() const override;
};

} // namespace orvelin
