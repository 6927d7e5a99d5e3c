/*
 * Routes Qt's requests for drawing, measuring and hit testing to the style sheet's colours, to
 * FieldSkin and to StockWidgets, and passes what it doesn't handle to SheetStyle. The size and
 * rectangle methods have to agree with the drawing ones: a scroll bar or horizontal slider that is
 * painted here also gets its parts' rectangles here. Colours are looked up while drawing and none
 * is stored in the style.
 */
#include "skins/LookStyle.h"

#include "platform/ui/Icons.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Style.h"
#include "skins/BarSkins.h"
#include "skins/FieldSkin.h"
#include "skins/Palette.h"
#include "skins/Shapes.h"
#include "skins/StockWidgets.h"

#include <QCalendarWidget>
#include <QPainter>
#include <QStyleOption>

namespace orvelin {
namespace {

constexpr int kFieldHeight = 28;
constexpr qreal kButtonRadius = 6;

void paintLine(QPainter &painter, const QRect &rect, Qt::Orientation orientation)
{
    painter.fillRect(orientation == Qt::Horizontal
                         ? QRect(rect.x(), rect.center().y(), rect.width(), 1)
                         : QRect(rect.center().x(), rect.y(), 1, rect.height()),
                     Palette::current().line);
}

void paintItemBackground(QPainter &painter, const QStyleOptionViewItem &item, const QWidget *view)
{
    // The item's own brush goes down first and the tint over it; a selected row under the pointer
    // gets the selection colour and no hover tint.
    const Style style = Style::of(view);
    painter.fillRect(item.rect, item.backgroundBrush);
    if (item.state.testFlag(QStyle::State_Selected))
        painter.fillRect(item.rect, style.color("selectionColor"));
    else if (item.state.testFlag(QStyle::State_MouseOver))
        painter.fillRect(item.rect, withAlpha(style.color("rollOverColor"), 0.6));
}

const QStyleOptionSlider *horizontalSlider(QStyle::ComplexControl control,
                                           const QStyleOption *option)
{
    const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option);
    // Vertical sliders yield null and so go to the base class, for painting and for the parts'
    // rectangles alike.
    return control == QStyle::CC_Slider && slider && slider->orientation == Qt::Horizontal
               ? slider
               : nullptr;
}

const QStyleOptionSlider *scrollBar(QStyle::ComplexControl control, const QStyleOption *option)
{
    return control == QStyle::CC_ScrollBar ? qstyleoption_cast<const QStyleOptionSlider *>(option)
                                           : nullptr;
}

} // namespace

void LookStyle::polish(QWidget *widget)
{
    SheetStyle::polish(widget);
    if (auto *calendar = qobject_cast<QCalendarWidget *>(widget))
        StockWidgets::dressCalendar(*calendar);
}

void LookStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                              QPainter *painter, const QWidget *widget) const
{
    switch (element) {
    case PE_PanelLineEdit:
        // Passed on as a plain widget, so a line edit's background takes the base class's path for
        // widgets in general.
        SheetStyle::drawPrimitive(PE_Widget, option, painter, widget);
        break;
    case PE_PanelItemViewItem:
        if (const auto *item = qstyleoption_cast<const QStyleOptionViewItem *>(option))
            paintItemBackground(*painter, *item, widget);
        break;
    case PE_PanelButtonTool:
    case PE_PanelButtonCommand: {
        const PainterScope scope(*painter);
        // Sunken counts as well, so a button pressed from the keyboard lights up without the
        // pointer.
        const bool lit = option->state & (State_MouseOver | State_Sunken);
        painter->fillPath(roundedRect(option->rect, kButtonRadius),
                          lit ? Palette::current().over : Palette::current().control);
        break;
    }
    case PE_IndicatorHeaderArrow:
        if (const auto *header = qstyleoption_cast<const QStyleOptionHeader *>(option)) {
            // Qt's header view reports an ascending column as SortDown, which is shown here as an
            // arrow pointing up.
            const bool up = header->sortIndicator == QStyleOptionHeader::SortDown;
            Icons::paint(*painter,
                         alignedRect(option->direction, Qt::AlignCenter, {18, 18}, option->rect),
                         up ? "arrow_drop_up" : "arrow_drop_down", Palette::current().muted);
        }
        break;
    // These have to be listed to stay blank; the default branch would hand them to the base class.
    case PE_Frame:
    case PE_FrameFocusRect:
    case PE_FrameLineEdit:
    case PE_FrameTabBarBase:
    case PE_FrameTabWidget:
    case PE_IndicatorArrowDown:
    case PE_PanelScrollAreaCorner:
        break;
    default:
        SheetStyle::drawPrimitive(element, option, painter, widget);
    }
}

void LookStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                            const QWidget *widget) const
{
    // A cast gives null for an option of another type. The tab, progress bar and frame branches
    // test for it, so a mismatched option falls through to the base class.
    const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option);
    const auto *progress = qstyleoption_cast<const QStyleOptionProgressBar *>(option);
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);

    if (element == CE_TabBarTab && tab) {
        StockWidgets::paintTab(*painter, *tab, widget);
    } else if (element == CE_ProgressBar && progress) {
        StockWidgets::paintProgressBar(*painter, *progress, widget);
    } else if (element == CE_HeaderSection || element == CE_HeaderEmptyArea) {
        painter->fillRect(option->rect, Palette::current().raised);
        // Leaves the bottom row of pixels: for a section of height 24 at y 0 the top moves to 23,
        // where the line is drawn.
        paintLine(*painter, option->rect.adjusted(0, option->rect.height() - 1, 0, 0),
                  Qt::Horizontal);
    } else if (element == CE_ShapedFrame && frame) {
        // Frames of other shapes end here without drawing, since the outer branch has already
        // taken the element.
        if (frame->frameShape == QFrame::HLine || frame->frameShape == QFrame::VLine) {
            paintLine(*painter, option->rect,
                      frame->frameShape == QFrame::HLine ? Qt::Horizontal : Qt::Vertical);
        }
    } else {
        SheetStyle::drawControl(element, option, painter, widget);
    }
}

void LookStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                   QPainter *painter, const QWidget *widget) const
{
    if (const QStyleOptionSlider *bar = scrollBar(control, option))
        StockWidgets::paintScrollBar(*painter, *bar, widget);
    else if (const QStyleOptionSlider *slider = horizontalSlider(control, option))
        StockWidgets::paintSlider(*painter, *slider, widget);
    else
        SheetStyle::drawComplexControl(control, option, painter, widget);
}

QRect LookStyle::subElementRect(SubElement element, const QStyleOption *option,
                                const QWidget *widget) const
{
    if (element == SE_LineEditContents) {
        // The line is centred in the height, whatever the paddings above and below.
        const QMargins margins = FieldSkin::textMargins(Style::of(widget));
        return option->rect.adjusted(margins.left(), 0, -margins.right(), 0);
    }
    // A tab shortens its own label, to the room that it really has.
    if (element == SE_TabBarTabText)
        return option->rect;
    return SheetStyle::subElementRect(element, option, widget);
}

QRect LookStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                SubControl part, const QWidget *widget) const
{
    if (const QStyleOptionSlider *bar = scrollBar(control, option))
        return StockWidgets::scrollBarPart(*bar, part, widget);
    // The whole rectangle stands for the groove and the other parts; the handle alone has a place
    // of its own.
    if (const QStyleOptionSlider *slider = horizontalSlider(control, option))
        return part == SC_SliderHandle ? StockWidgets::sliderHandle(*slider) : option->rect;
    return SheetStyle::subControlRect(control, option, part, widget);
}

QSize LookStyle::sizeFromContents(ContentsType type, const QStyleOption *option,
                                  const QSize &contents, const QWidget *widget) const
{
    if (const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option);
        tab && type == CT_TabBarTab) {
        return StockWidgets::tabSize(*tab, widget);
    }
    if (type == CT_LineEdit) {
        // Margins above and below count here, though the text rectangle ignores them: 16 of text
        // with 4 on either side makes 24, which is raised to 28. A taller field keeps its height.
        return contents.grownBy(FieldSkin::textMargins(Style::of(widget)))
            .expandedTo({0, kFieldHeight});
    }
    if (type == CT_ScrollBar) {
        // The minimum is stated for a vertical bar, so a horizontal one swaps width and height;
        // PM_ScrollBarExtent returns the same width.
        const QSize least = ScrollTrackSkin::kMinimumSize;
        return option->state.testFlag(State_Horizontal) ? least.transposed() : least;
    }
    return SheetStyle::sizeFromContents(type, option, contents, widget);
}

int LookStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                           const QWidget *widget) const
{
    switch (metric) {
    case PM_ScrollBarExtent:
        return ScrollTrackSkin::kMinimumSize.width();
    case PM_SliderLength:
    case PM_SliderThickness:
        return StockWidgets::kSliderHandleSize;
    // No frame width, to match the frames that draw nothing, no overlap between tabs, and no shift
    // of a button's contents while it is pressed.
    case PM_DefaultFrameWidth:
    case PM_TabBarBaseOverlap:
    case PM_TabBarTabOverlap:
    case PM_ButtonShiftHorizontal:
    case PM_ButtonShiftVertical:
        return 0;
    default:
        return SheetStyle::pixelMetric(metric, option, widget);
    }
}

int LookStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                         QStyleHintReturn *result) const
{
    switch (hint) {
    // A left click on the groove moves the handle to that point instead of by a page.
    case SH_Slider_AbsoluteSetButtons:
        return Qt::LeftButton;
    case SH_Table_GridLineColor:
        // The hint is an int that carries an ARGB value, alpha included; without the property the
        // grid lines come out transparent.
        return int(Style::of(widget).color("horizontalGridLineColor", Qt::transparent).rgba());
    case SH_ToolTip_WakeUpDelay:
        // Without a stage, or with no delay set on it, the base class decides.
        if (Stage *stage = Stage::current(); stage && stage->toolTips().showDelay())
            return int(stage->toolTips().showDelay()->count());
        return SheetStyle::styleHint(hint, option, widget, result);
    // Together with the next hint, tabs that lack room have their labels shortened at the right
    // end instead of getting scroll arrows.
    case SH_TabBar_PreferNoArrows:
        return true;
    case SH_TabBar_ElideMode:
        return Qt::ElideRight;
    case SH_EtchDisabledText:
    case SH_ScrollBar_ContextMenu:
    case SH_ScrollView_FrameOnlyAroundContents:
        return false;
    default:
        return SheetStyle::styleHint(hint, option, widget, result);
    }
}

} // namespace orvelin
