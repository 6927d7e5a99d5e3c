/*
 * Measures and draws Qt's stock widgets from their style options, taking colours, sizes and skins
 * from the widget's Style or the current Palette. The skinned painters turn the option's state
 * flags into a skin phase, look a skin up by name and let it paint into a computed rectangle. The
 * scroll bar and slider painters take that geometry from scrollBarPart and sliderHandle, so a
 * caller that uses the same functions for mouse positions agrees with what is on screen. Tabs are
 * measured and painted from one style, which tabStyle picks. The calendar is different: it is set
 * up through its own properties and child widgets, not painted here.
 */
#include "skins/StockWidgets.h"

#include "platform/base/Literals.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Style.h"
#include "skins/BarSkins.h"
#include "skins/Palette.h"
#include "skins/Shapes.h"
#include "skins/TabSkin.h"

#include <QCalendarWidget>
#include <QPainter>
#include <QStyleOption>
#include <QTabWidget>
#include <QTextCharFormat>
#include <QToolButton>

namespace orvelin::StockWidgets {
namespace {

constexpr int kShortestThumb = 32;
constexpr qreal kGrooveHeight = 4;
constexpr int kTabGap = 2;
constexpr int kTabPadding = 12;
constexpr int kTabIconGap = 5;

// The order of the tests ranks the states: disabled beats pressed, and pressed beats hovered.
// Passing false for `active` keeps an enabled part at Up whatever the mouse does, while a disabled
// one still reports Disabled.
SkinState::Phase phaseOf(const QStyleOption &option, bool active = true)
{
    if (!option.state.testFlag(QStyle::State_Enabled))
        return SkinState::Disabled;
    if (active && option.state.testFlag(QStyle::State_Sunken))
        return SkinState::Down;
    return active && option.state.testFlag(QStyle::State_MouseOver) ? SkinState::Over
                                                                    : SkinState::Up;
}

/// "upArrow" and Over give the skin "upArrowOverSkin", or failing that "upArrowSkin".
const Skin *partSkin(const Style &style, QLatin1StringView part, SkinState::Phase phase)
{
    // The phase serves as the index, so these names have to stay in the order of the
    // SkinState::Phase values.
    constexpr QLatin1StringView kPhases[] = {"Up"_L1, "Over"_L1, "Down"_L1, "Disabled"_L1};
    const Skin *skin = style.skin(QString(part) + kPhases[phase] + "Skin"_L1);
    return skin ? skin : style.skin(QString(part) + "Skin"_L1);
}

Style tabStyle(const QWidget *tabBar)
{
    // Only a bar without a style name of its own, directly inside a QTabWidget, borrows that
    // widget's style; a named bar keeps its own.
    const auto *navigator = tabBar ? qobject_cast<QTabWidget *>(tabBar->parentWidget()) : nullptr;
    return Style::of(navigator && Style::name(tabBar).isEmpty() ? navigator : tabBar);
}

int tabIconWidth(const QStyleOptionTab &option)
{
    if (option.icon.isNull())
        return 0;
    // The gap only separates icon from text: a 16 pixel icon takes 21 with a label and 16 alone.
    return option.iconSize.width() + (option.text.isEmpty() ? 0 : kTabIconGap);
}

} // namespace

QRect scrollBarPart(const QStyleOptionSlider &option, QStyle::SubControl part,
                    const QWidget *widget)
{
    const bool vertical = option.orientation == Qt::Vertical;
    // A horizontal bar is worked out as if it stood upright: its size is transposed here, and
    // `span` swaps the axes back. The results count from 0, 0 and leave out the origin of
    // option.rect.
    const QSize size = vertical ? option.rect.size() : option.rect.size().transposed();
    // Only a vertical bar whose style has a skin for the resting up arrow gets arrows. They are
    // square, so each takes the bar's width off both ends of the track.
    const bool hasArrows = vertical && partSkin(Style::of(widget), "upArrow"_L1, SkinState::Up);
    const int arrow = hasArrows ? size.width() : 0;
    const int track = qMax(size.height() - 2 * arrow, 0);

    // 64 bits, because the range and the product in the next line can both exceed an int. With a
    // range of 0 to 300, a page of 100 and a track of 200, the thumb's share is 200 * 100 / 400 =
    // 50.
    const qint64 whole = qint64(option.maximum) - option.minimum + option.pageStep;
    const int share = whole > 0 ? int(track * qint64(option.pageStep) / whole) : track;
    // The cap comes last: a track of 20 gives a thumb of 20, not 32, so the travel `track - thumb`
    // cannot turn negative.
    const int thumb = qMin(qMax(share, kShortestThumb), track);
    // The thumb travels over what it leaves free of the track. In the example above, position 150
    // is half of 150 pixels, 75, and arrows of 10 move the start to 85.
    const int start =
        arrow
        + QStyle::sliderPositionFromValue(option.minimum, option.maximum, option.sliderPosition,
                                          track - thumb, option.upsideDown);

    const auto span = [&](int from, int to) {
        return vertical ? QRect(0, from, size.width(), to - from)
                        : QRect(from, 0, to - from, size.width());
    };
    // The pages meet the thumb and the arrows without gaps. Without arrows both line parts come
    // out empty, and paintScrollBar leaves them out.
    switch (part) {
    case QStyle::SC_ScrollBarSubLine:
        return span(0, arrow);
    case QStyle::SC_ScrollBarSubPage:
        return span(arrow, start);
    case QStyle::SC_ScrollBarSlider:
        return span(start, start + thumb);
    case QStyle::SC_ScrollBarAddPage:
        return span(start + thumb, arrow + track);
    case QStyle::SC_ScrollBarAddLine:
        return span(arrow + track, size.height());
    case QStyle::SC_ScrollBarGroove:
        return span(arrow, arrow + track);
    default:
        return {};
    }
}

void paintScrollBar(QPainter &painter, const QStyleOptionSlider &option, const QWidget *widget)
{
    // This is the painting order: the thumb lies inside the groove's rectangle and has to follow
    // the track to be visible.
    constexpr std::pair<QStyle::SubControl, QLatin1StringView> kParts[] = {
        {QStyle::SC_ScrollBarGroove, "track"_L1},
        {QStyle::SC_ScrollBarSubLine, "upArrow"_L1},
        {QStyle::SC_ScrollBarAddLine, "downArrow"_L1},
        {QStyle::SC_ScrollBarSlider, "thumb"_L1},
    };
    const Style style = Style::of(widget);
    // With equal limits there is nothing to scroll, so the bar is faded and loses its thumb, but
    // keeps its track and arrows.
    const bool inactive = option.minimum == option.maximum;
    const bool faded = inactive || phaseOf(option) == SkinState::Disabled;
    const PainterScope scope(painter, style.number("alpha", 1)
                                          * (faded ? ScrollTrackSkin::kFadedOpacity : 1));

    for (const auto &[part, name] : kParts) {
        // Only the part named in activeSubControls reacts to the mouse, so pressing the thumb does
        // not light up the arrows.
        const SkinState::Phase phase = phaseOf(option, option.activeSubControls.testFlag(part));
        const QRect rect = scrollBarPart(option, part, widget);
        const Skin *skin = partSkin(style, name, phase);
        if (skin && !rect.isEmpty() && !(inactive && part == QStyle::SC_ScrollBarSlider))
            skin->paint(painter, rect, style, {.phase = phase});
    }
}

QRect sliderHandle(const QStyleOptionSlider &option)
{
    // The travel is the width less the handle, which keeps the handle inside at both ends: in a
    // width of 118, value 25 of 0 to 100 gives x = 25.
    const int x =
        QStyle::sliderPositionFromValue(option.minimum, option.maximum, option.sliderPosition,
                                        option.rect.width() - kSliderHandleSize, option.upsideDown);
    // With tick marks the room beneath is theirs.
    const int y = option.tickPosition == QSlider::NoTicks
                      ? (option.rect.height() - kSliderHandleSize) / 2
                      : 2;
    return {option.rect.x() + x, option.rect.y() + y, kSliderHandleSize, kSliderHandleSize};
}

void paintSlider(QPainter &painter, const QStyleOptionSlider &option, const QWidget *widget)
{
    const Palette palette = Palette::current();
    const bool focused = Focus::isShownOn(widget);
    const QRectF handle = sliderHandle(option);
    // 18 / 2 - 4 / 2 = 7, so the groove reaches 2 pixels, half its height, beyond the handle's
    // centre at either end of the travel.
    const qreal margin = kSliderHandleSize / 2.0 - kGrooveHeight / 2;
    QRectF groove(option.rect.x() + margin, handle.center().y() - kGrooveHeight / 2,
                  option.rect.width() - 2 * margin, kGrooveHeight);

    const PainterScope scope(painter, phaseOf(option) == SkinState::Disabled ? 0.4 : 1);
    const QColor ink = focused ? palette.focusText : palette.accent;
    painter.fillPath(roundedRect(groove, kGrooveHeight),
                     focused ? withAlpha(ink, 0.3) : palette.line);
    // The same rectangle, cut off at the handle's centre, becomes the filled part. The handle is
    // painted last and covers the cut.
    groove.setRight(handle.center().x());
    painter.fillPath(roundedRect(groove, kGrooveHeight), ink);
    painter.fillPath(roundedRect(inset(handle, focused ? 0 : 2), kSliderHandleSize), ink);
}

void paintProgressBar(QPainter &painter, const QStyleOptionProgressBar &option,
                      const QWidget *widget)
{
    const Style style = Style::of(widget);
    const QRectF whole = option.rect;
    // A "trackHeight" above the widget's height is cut down to it; without one the bar fills the
    // height.
    const qreal height = qMin(style.number("trackHeight", whole.height()), whole.height());
    QRectF bar(whole.x(), whole.center().y() - height / 2, whole.width(), height);

    const PainterScope scope(painter);
    painter.fillPath(roundedRect(bar, height), style.color("trackColor", Qt::transparent));
    // Converted before subtracting, so that extreme limits cannot overflow. Equal limits, Qt's
    // sign for a busy bar, give 0 and leave just the track.
    const qreal range = qreal(option.maximum) - option.minimum;
    const Skin *skin = style.skin("barSkin");
    if (skin && range > 0 && option.progress > option.minimum) {
        // The bar never gets shorter than it is high: at 2 of 100, a bar 200 wide and 10 high
        // would be 4 wide and is drawn 10 wide.
        bar.setWidth(qMax(height, bar.width() * (qreal(option.progress) - option.minimum) / range));
        skin->paint(painter, bar, style, {});
    }
    if (option.textVisible) {
        painter.setPen(option.palette.windowText().color());
        painter.drawText(whole, Qt::AlignCenter, option.text);
    }
}

QSize tabSize(const QStyleOptionTab &option, const QWidget *tabBar)
{
    const Style style = tabStyle(tabBar);
    // This is only the default, which a "tabWidth" in the style replaces. Text of 40 with a 16
    // pixel icon needs 40 + 21 + 24 = 85.
    const int fitting =
        option.fontMetrics.horizontalAdvance(option.text) + tabIconWidth(option) + 2 * kTabPadding;
    return {qRound(style.number("tabWidth", fitting)), qRound(style.number("tabHeight", 30))};
}

void paintTab(QPainter &painter, const QStyleOptionTab &option, const QWidget *tabBar)
{
    const Style style = tabStyle(tabBar);
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const SkinState state{phaseOf(option), selected, selected && Focus::isShownOn(tabBar)};
    // The gap comes off the right of the painted area only; the tab's own rectangle still includes
    // it.
    const QRect rect = option.rect.adjusted(0, 0, -kTabGap, 0);

    const Skin *skin = selected ? style.skin("selectedTabSkin") : nullptr;
    skin = skin ? skin : style.skin("tabSkin");
    if (skin)
        skin->paint(painter, rect, style, state);

    // Opened only after the skin has painted. TabSkin applies the same opacity itself, and inside
    // this scope its 0.5 would be multiplied to 0.25.
    const PainterScope scope(painter,
                             state.phase == SkinState::Disabled ? TabSkin::kDisabledOpacity : 1);
    const Palette palette = Palette::current();
    // Null for a missing skin as well as for one of another class; the label then takes the
    // palette's text colour.
    const auto *tabSkin = dynamic_cast<const TabSkin *>(skin);
    painter.setPen(tabSkin ? tabSkin->labelColor(state) : palette.text);
    // The focus fill covers the skin just painted, so it has to come before the icon and label,
    // and its pen replaces the one chosen above.
    if (state.focused) {
        const qreal radius = style.number("cornerRadius");
        painter.fillPath(roundedRect(rect, {.topLeft = radius, .topRight = radius}),
                         palette.focusFill);
        painter.setPen(palette.focusText);
    }

    const int iconWidth = tabIconWidth(option);
    const QString text =
        option.fontMetrics.elidedText(option.text, Qt::ElideRight, rect.width() - iconWidth - 4);
    // Icon, gap and shortened text are centred as one block: with 98 pixels, 21 for the icon and
    // 40 of text, it starts 18 in.
    const int left =
        rect.x() + (rect.width() - iconWidth - option.fontMetrics.horizontalAdvance(text)) / 2;
    option.icon.paint(&painter, {QPoint(left, rect.center().y() - option.iconSize.height() / 2),
                                 option.iconSize});
    painter.drawText(QRect(left + iconWidth, rect.y(), rect.width(), rect.height() - 1),
                     Qt::AlignVCenter, text);
}

void dressCalendar(QCalendarWidget &calendar)
{
    const Style style = Style::of(&calendar);
    const auto inColor = [&](const char *property) {
        QTextCharFormat format;
        format.setForeground(style.color(property));
        return format;
    };
    calendar.setHeaderTextFormat(inColor("weekHeaderColor"));
    for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday})
        calendar.setWeekdayTextFormat(day, inColor("weekendColor"));
    calendar.setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);

    // Qt's calendar has no accessors for these buttons, so they are found by the object names Qt
    // gives them. A name that finds nothing is skipped silently.
    for (const auto &[name, glyph] : {std::pair{"qt_calendar_prevmonth", "chevron_left"},
                                      std::pair{"qt_calendar_nextmonth", "chevron_right"}}) {
        if (auto *button = calendar.findChild<QToolButton *>(QLatin1StringView(name))) {
            button->setIcon(Icons::glyph(glyph));
            button->setIconSize({22, 22});
        }
    }
    if (auto *bar = calendar.findChild<QWidget *>(u"qt_calendar_navigationbar"_s))
        bar->setAutoFillBackground(false);
    // Their month menu and year box are nothing that a remote control could work.
    for (const QString &name : {u"qt_calendar_monthbutton"_s, u"qt_calendar_yearbutton"_s}) {
        if (auto *button = calendar.findChild<QWidget *>(name))
            button->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

} // namespace orvelin::StockWidgets
