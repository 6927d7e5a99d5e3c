#pragma once

#include <QStyle>

class QCalendarWidget;
class QStyleOptionProgressBar;
class QStyleOptionSlider;
class QStyleOptionTab;

/// How LookStyle draws and measures each of Qt's widgets.
namespace orvelin::StockWidgets {

inline constexpr int kSliderHandleSize = 18;

QRect scrollBarPart(const QStyleOptionSlider &option, QStyle::SubControl part,
                    const QWidget *widget);
void paintScrollBar(QPainter &painter, const QStyleOptionSlider &option, const QWidget *widget);

QRect sliderHandle(const QStyleOptionSlider &option);
void paintSlider(QPainter &painter, const QStyleOptionSlider &option, const QWidget *widget);

void paintProgressBar(QPainter &painter, const QStyleOptionProgressBar &option,
                      const QWidget *widget);

/// A tab bar inside a QTabWidget goes by the style of that.
QSize tabSize(const QStyleOptionTab &option, const QWidget *tabBar);
void paintTab(QPainter &painter, const QStyleOptionTab &option, const QWidget *tabBar);

void dressCalendar(QCalendarWidget &calendar);

} // namespace orvelin::StockWidgets
