/*
 * Turns Qt's month calendar into one that takes its wording from the application's texts and its
 * colours from its style. The chooser finds the calendar's inner table, wraps the table's delegate
 * in its own and filters the mouse events of the table's viewport. Selection and shown page stay
 * with the base class, so the state added here is the range and a pointer to the table. Keys move
 * the base class's selection within the range, while clicks are left to the table and reported
 * once it has handled them.
 */
#include "guide_web/days/JexDateChooser.h"

#include "platform/base/Literals.h"
#include "platform/base/Texts.h"
#include "platform/base/Timer.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Style.h"
#include "skins/Palette.h"
#include "skins/Shapes.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace orvelin {

namespace {

constexpr qreal kCellRadius = 5;
constexpr qreal kOutOfRangeAlpha = 0.3;

constexpr std::pair<Key, int> kSteps[] = {
    {Key::Up, -7}, {Key::Down, 7}, {Key::Left, -1}, {Key::Right, 1}};

constexpr int kDaysInWeek = 7;
// Qt counts Sunday as 7, and 7 % 7 is 0, the first entry of kDayNames.
constexpr int kSunday = Qt::Sunday % kDaysInWeek;

/// By the day's number modulo 7, so from Sunday.
constexpr const char *kDayNames[kDaysInWeek] = {
    QT_TRID_NOOP("cal.sun"), QT_TRID_NOOP("cal.mon"), QT_TRID_NOOP("cal.tue"),
    QT_TRID_NOOP("cal.wed"), QT_TRID_NOOP("cal.thu"), QT_TRID_NOOP("cal.fri"),
    QT_TRID_NOOP("cal.sat"),
};

constexpr const char *kMonthNames[] = {
    QT_TRID_NOOP("cal.jan"), QT_TRID_NOOP("cal.feb"), QT_TRID_NOOP("cal.mar"),
    QT_TRID_NOOP("cal.apr"), QT_TRID_NOOP("cal.may"), QT_TRID_NOOP("cal.jun"),
    QT_TRID_NOOP("cal.jul"), QT_TRID_NOOP("cal.aug"), QT_TRID_NOOP("cal.sep"),
    QT_TRID_NOOP("cal.oct"), QT_TRID_NOOP("cal.nov"), QT_TRID_NOOP("cal.dec"),
};

/// The month's own view names the days after the locale; this names them after our texts. The
/// days' cells it leaves to the view's delegate, which has the chooser paint them.
class DayNamesDelegate final : public QAbstractItemDelegate
{
public:
    // A view does not own the delegate it is given. As a child of the delegate it wraps, this one
    // is deleted along with it, so m_days is not left dangling.
    DayNamesDelegate(const QCalendarWidget &chooser, QAbstractItemDelegate *days)
        : QAbstractItemDelegate(days)
        , m_chooser(chooser)
        , m_days(*days)
    {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        if (index.row() > 0) {
            m_days.paint(painter, option, index);
            return;
        }
        // With Monday first, column 0 gives 1 and column 6 gives (1 + 6) % 7 = 0, which is Sunday.
        const int day = (m_chooser.firstDayOfWeek() + index.column()) % kDaysInWeek;
        const bool weekend = day == kSunday || day == Qt::Saturday;
        const Style style = Style::of(&m_chooser);
        const PainterScope scope(*painter);
        painter->fillRect(option.rect, style.color("dayNamesBackgroundColor"));
        painter->setPen(style.color(weekend ? "weekendHeaderColor" : "weekHeaderColor"));
        painter->setFont(m_chooser.font());
        painter->drawText(option.rect, Qt::AlignCenter, JexDateChooser::dayName(day));
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return m_days.sizeHint(option, index);
    }

private:
    const QCalendarWidget &m_chooser;
    QAbstractItemDelegate &m_days;
};

} // namespace

QString JexDateChooser::dayName(int day)
{
    return qtTrId(kDayNames[day % kDaysInWeek]);
}

QString JexDateChooser::monthName(int month)
{
    // Month 12 reads entry 11; 0 or 13 gives an empty string instead of reading outside the table.
    return month >= 1 && month <= int(std::size(kMonthNames)) ? qtTrId(kMonthNames[month - 1])
                                                              : QString();
}

JexDateChooser::JexDateChooser(QWidget *parent)
    : QCalendarWidget(parent)
    , m_days(findChild<QAbstractItemView *>())
{
    Style::setName(this, "calendarStyle");
    setLocale(QLocale(Texts::locale()));
    // Has to follow setLocale, since a change of locale makes the calendar take its first day from
    // that locale.
    setFirstDayOfWeek(Qt::Monday);
    // Otherwise typing a digit would open the calendar's own date editor.
    setDateEditEnabled(false);
    ensurePolished();
    m_days->setItemDelegate(new DayNamesDelegate(*this, m_days->itemDelegate()));

    m_days->viewport()->installEventFilter(this);
    Keys::onDown(this, this, &JexDateChooser::onKeyDown);
    connect(this, &QCalendarWidget::currentPageChanged, this, &JexDateChooser::relabelMonth);
    relabelMonth();
}

void JexDateChooser::setRange(const DayRange &range)
{
    m_range = range;
    setDateRange(range.first(), range.last());
    // Taking new limits may make the calendar write its title anew, in the locale's wording.
    relabelMonth();
}

QString JexDateChooser::shownMonthName() const
{
    // The name is the one Qt gives the button inside the calendar. If no such button is found, the
    // result is empty.
    const auto *button = findChild<QToolButton *>(u"qt_calendar_monthbutton"_s);
    return button ? button->text() : QString();
}

// The calendar writes the locale's month name into the button by itself, so ours has to be put
// back after the page changes.
void JexDateChooser::relabelMonth()
{
    if (auto *button = findChild<QToolButton *>(u"qt_calendar_monthbutton"_s))
        button->setText(monthName(monthShown()));
}

bool JexDateChooser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_days->viewport())
        return QCalendarWidget::eventFilter(watched, event);

    // Asking for a row above 0 also rules out a release beside the cells, for which indexAt gives
    // row -1.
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
    // Selection is tested before the range, so a selected day is drawn at full strength even when
    // it lies outside.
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
            // With the 17th selected in a range that ends on the 20th, Down asks for the 24th and
            // gets the 20th.
            setSelectedDate(m_range.bounded(selectedDate().addDays(days)));
            // Turns the page when the step has led into another month.
            showSelectedDate();
            updateCells();
        }
    }
}

} // namespace orvelin
