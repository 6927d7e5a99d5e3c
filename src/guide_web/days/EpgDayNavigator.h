#pragma once

#include "guide_web/days/DayRange.h"

#include <QWidget>

namespace orvelin {

/// The five buttons that step the guide's day through a range, and the keeper of the selected day.
class EpgDayNavigator final : public QWidget
{
    Q_OBJECT

public:
    /// From left to right.
    enum Action { PreviousWeek, PreviousDay, Today, NextDay, NextWeek };

    /// The range is thought of as lines of two weeks, each beginning with a Monday.
    static constexpr int EPG_DAYS_PER_LINE = 14;

    explicit EpgDayNavigator(QWidget *parent = nullptr);

    /// `serverTime` is what the today button goes to. An invalid `selected` selects nothing.
    void initSelector_(const DayRange &range, const QDateTime &serverTime, QDate selected = {});
    const DayRange &range() const { return m_range; }

    /// Invalid while there is none.
    QDate selectedDate() const { return m_selected; }
    /// Raises nothing. A day outside the range is refused, and the selected one stays.
    bool setSelectedDate(QDate day);
    /// The selected day's line and its place in it; -1 while it is not in the range.
    int selectedRowIndex() const;
    int selectedColIndex() const;

    void setTimeDeltaMins(int minutes) { m_timeDeltaMins = minutes; }
    /// Today under the time shift. The today button does not follow it.
    QDate shiftedToday() const;

    /// False, and nothing is raised, while no day is selected.
    bool selectNextDate(bool back = false);
    void selectToday();
    void navigatorAction(Action action);

signals:
    /// After every step, so several times for a week.
    void onNavDateChange();

private:
    int selectedCell() const;

    DayRange m_range;
    QDateTime m_serverTime;
    QDate m_selected;
    int m_timeDeltaMins = 0;
};

} // namespace orvelin
