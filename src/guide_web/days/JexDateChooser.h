#pragma once

#include "guide_web/days/DayRange.h"

#include <QCalendarWidget>

class QAbstractItemView;

namespace orvelin {

class KeyEvent;

/// A month in the interface language, beginning on Monday. The arrow keys step by a day or a week
/// and stop at the ends of the range; no other key does anything.
class JexDateChooser final : public QCalendarWidget
{
    Q_OBJECT

public:
    explicit JexDateChooser(QWidget *parent = nullptr);

    /// By Qt's numbers of the days, 1 Monday to 7 Sunday, and of the months, 1 to 12.
    static QString dayName(int day);
    static QString monthName(int month);

    void setRange(const DayRange &range);
    /// As the title shows it.
    QString shownMonthName() const;

signals:
    /// A day's number was clicked; one outside the range has left the selection as it was.
    void dayClicked();

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintCell(QPainter *painter, const QRect &rect, QDate date) const override;
    void onKeyDown(const KeyEvent &event);
    void relabelMonth();

    DayRange m_range;
    QAbstractItemView *m_days;
};

} // namespace orvelin
