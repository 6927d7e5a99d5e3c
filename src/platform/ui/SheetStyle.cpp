/*
 * Leaves all drawing to Fusion except a styled widget's background, which is painted from the
 * widget's Style: by its `borderSkin` where one is bound, otherwise as a plain box.
 */
#include "platform/ui/SheetStyle.h"

#include "platform/base/Literals.h"
#include "platform/ui/Style.h"

#include <QStyleOption>

namespace orvelin {

SheetStyle::SheetStyle()
    : QProxyStyle(u"fusion"_s)
{}

void SheetStyle::polish(QWidget *widget)
{
    // Fusion goes first, so that the sheet's font and palette have the last word.
    QProxyStyle::polish(widget);
    Style::apply(widget);
}

void SheetStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                               QPainter *painter, const QWidget *widget) const
{
    if (element != PE_Widget || !widget) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const Style style = Style::of(widget);
    if (const Skin *skin = style.skin("borderSkin"))
        skin->paint(*painter, option->rect, style, SkinState::of(widget));
    else
        style.paintBox(*painter, option->rect);
}

} // namespace orvelin
