#pragma once

#include "controls/JexCombobox.h"

namespace orvelin {

/// Also shows the selected item's picture, left of its label.
class IconComboBox : public JexCombobox
{
    Q_OBJECT

public:
    explicit IconComboBox(QWidget *parent = nullptr);

private:
    QIcon selectedIcon() const;
    int textLeft() const override;
    void paintContent(QPainter &painter, const QRect &rect) override;
};

} // namespace orvelin
