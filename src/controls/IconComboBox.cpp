#include "controls/IconComboBox.h"

#include <QPainter>

namespace orvelin {
namespace {

constexpr int kPictureLeft = 5;

} // namespace

IconComboBox::IconComboBox(QWidget *parent)
    : JexCombobox(parent)
{
    setIconSize({22, 16});
}

QIcon IconComboBox::selectedIcon() const
{
    return items().value(selectedIndex()).icon;
}

int IconComboBox::textLeft() const
{
    return JexCombobox::textLeft()
           + (selectedIcon().isNull() ? 0 : kPictureLeft + iconSize().width());
}

void IconComboBox::paintContent(QPainter &painter, const QRect &rect)
{
    selectedIcon().paint(&painter,
                         {QPoint(kPictureLeft, (height() - iconSize().height()) / 2), iconSize()});
    JexCombobox::paintContent(painter, rect);
}

} // namespace orvelin
