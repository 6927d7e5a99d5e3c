#pragma once

#include <QProxyStyle>

namespace orvelin {

/// The application's QStyle: it makes every widget follow the style sheet in force.
class SheetStyle : public QProxyStyle
{
    Q_OBJECT

public:
    SheetStyle();

    using QProxyStyle::polish;
    void polish(QWidget *widget) override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
};

} // namespace orvelin
