#pragma once

#include <QDate>
#include <QPointer>
#include <QWidget>

namespace orvelin {

class Calendar;
class EpgDayNavigator;
class ImageButton;
class Label;
struct PanelContext;
struct PanelMetrics;
class Spinner;

/// The guide tab's day: the ends of the archive, the button that names the day and opens the
/// calendar, and the navigator beneath them.
class DateBar final : public QWidget
{
    Q_OBJECT

public:
    explicit DateBar(const PanelContext &panel, QWidget *parent = nullptr);

    EpgDayNavigator &navigator() const { return *m_dcEPG; }

    void applyMetrics(const PanelMetrics &metrics);
    /// That of the navigator.
    void showRange();
    void setEpgDateValue(QDate date);
    void setBusy(bool busy);
    /// Does nothing while one is open.
    void openCalendar();

signals:
    void dayPicked(QDate day);
    void calendarClosed();

private:
    void placeCalendar();

    const PanelContext &m_panel;
    Label *m_laEpgStartValue;
    Label *m_laEpgEndValue;
    ImageButton *m_btnShowCalendar;
    Spinner *m_spinner;
    EpgDayNavigator *m_dcEPG;
    QPointer<Calendar> m_cal;
};

} // namespace orvelin
