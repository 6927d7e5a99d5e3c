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

    void setRange(const DayRange &range);

signals:
    /// A day's number was clicked; one outside the range has left the selection as it was.
    void dayClicked();

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintCell(QPainter *painter, const QRect &rect, QDate date) const override;
    void onKeyDown(const KeyEvent &event);

    DayRange m_range;
    QAbstractItemView *m_days;
};

} // namespace orvelin
