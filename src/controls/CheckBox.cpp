#include "controls/CheckBox.h"

namespace orvelin {

CheckBox::CheckBox(const QString &label, QWidget *parent)
    : ToggleControl(label, parent)
{
    connect(this, &CheckBox::clicked, this, &CheckBox::change);
}

QRectF CheckBox::pictureRect() const
{
    constexpr qreal kSide = 16;
    return {0, (height() - kSide) / 2, kSide, kSide};
}

} // namespace orvelin
