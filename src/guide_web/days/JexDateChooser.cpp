#include "guide_web/days/JexDateChooser.h"

#include "platform/base/Texts.h"
#include "platform/base/Timer.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Style.h"
#include "skins/Palette.h"
#include "skins/Shapes.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>
#include <QTextCharFormat>

namespace orvelin {

namespace {

constexpr qreal kCellRadius = 5;
constexpr qreal kOutOfRangeAlpha = 0.3;

constexpr std::pair<Key, int> kSteps[] = {
    {Key::Up, -7}, {Key::Down, 7}, {Key::Left, -1}, {Key::Right, 1}};

} // namespace

JexDateChooser::JexDateChooser(QWidget *parent)
    : QCalendarWidget(parent)
    , m_days(findChild<QAbstractItemView *>())
{
    Style::setName(this, "calendarStyle");
    setLocale(QLocale(Texts::locale()));
    setFirstDayOfWeek(Qt::Monday);
    setDateEditEnabled(false);
    ensurePolished();

    // Qt colours a header like its column, so the cells below are painted here instead.
    const Style style = Style::of(this);
    QTextCharFormat header;
    header.setForeground(style.color("weekHeaderColor"));
    header.setBackground(style.color("dayNamesBackgroundColor"));
    setHeaderTextFormat(header);
    header.setForeground(style.color("weekendHeaderColor"));
    setWeekdayTextFormat(Qt::Saturday, header);
    setWeekdayTextFormat(Qt::Sunday, header);

    m_days->viewport()->installEventFilter(this);
    Keys::onDown(this, this, &JexDateChooser::onKeyDown);
}

void JexDateChooser::setRange(const DayRange &range)
{
    m_range = range;
    setDateRange(range.first(), range.last());
}

bool JexDateChooser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_days->viewport())
        return QCalendarWidget::eventFilter(watched, event);

    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *release = static_cast<QMouseEvent *>(event);
        // The first row holds the days' names. The view selects the day after this filter.
        if (release->button() == Qt::LeftButton && m_days->indexAt(release->pos()).row() > 0)
            Timer::singleShot(0ms, this, [this] { emit dayClicked(); });
    }
    return false;
}

void JexDateChooser::paintCell(QPainter *painter, const QRect &rect, QDate date) const
{
    const Palette theme = Palette::current();
    const PainterScope scope(*painter);
    QColor ink =
        Style::of(this).color(date.dayOfWeek() >= Qt::Saturday ? "weekendColor" : "weekColor");
    if (date == selectedDate()) {
        painter->fillPath(roundedRect(inset(rect, 1.5), kCellRadius), theme.focusFill);
        ink = theme.focusText;
    } else if (!m_range.contains(date)) {
        ink = withAlpha(ink, kOutOfRangeAlpha);
    }
    painter->setPen(ink);
    painter->setFont(font());
    painter->drawText(rect, Qt::AlignCenter, QString::number(date.day()));
}

void JexDateChooser::onKeyDown(const KeyEvent &event)
{
    for (const auto &[key, days] : kSteps) {
        if (key == event.key()) {
            setSelectedDate(m_range.bounded(selectedDate().addDays(days)));
            showSelectedDate();
            updateCells();
        }
    }
}

} // namespace orvelin
