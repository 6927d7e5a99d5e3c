#pragma once

#include "platform/ui/Button.h"

namespace orvelin {

/// What a check box and a radio button share: the picture of the style's "iconSkin" at the left
/// edge, and a label that is never shortened.
class ToggleControl : public Button
{
    Q_OBJECT

public:
    bool isSelected() const { return isChecked(); }
    void setSelected(bool selected) { setChecked(selected); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    ToggleControl(const QString &label, QWidget *parent);

    virtual QRectF pictureRect() const = 0;

private:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace orvelin
