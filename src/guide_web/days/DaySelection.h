#pragma once

#include "guide/ControlEPG.h"
#include "platform/base/Timer.h"

#include <QDate>
#include <QObject>

namespace orvelin {

class EpgDayNavigator;
struct PanelContext;

/// Which channel and day the web guide shows, and the loading of them. The navigator is disabled
/// for as long as a load is under way.
class DaySelection final : public QObject
{
    Q_OBJECT

public:
    enum class TabChange { ShowGuide, Keep };

    DaySelection(PanelContext &panel, EpgDayNavigator &navigator);

    /// Builds the range of days and selects today, without loading it.
    void start();

    int channelID() const { return m_channelID; }
    void setChannelID(int channelID) { m_channelID = channelID; }
    /// Invalid while the service is being asked for a channel's latest day.
    QDate date() const { return m_date; }
    bool isLoading() const { return m_loading; }

    void loadSelectedDay(TabChange tabChange);
    /// `then` runs once the day is shown, unless another has been asked for meanwhile.
    void loadDay(QDate day, TabChange tabChange, ControlEPG::DayHandler then = {});
    /// All of loadDay() but the request, which the caller makes next.
    void expectDay(QDate day, TabChange tabChange);
    void expectLatestDay() { m_date = {}; }

    /// Enables the navigator, whether or not the day has come.
    void endLoading();
    /// After a day has failed to load.
    void returnToLastDay();

signals:
    void rangeChanged();
    void dateChanged(QDate date);
    void dayChosen(orvelin::DaySelection::TabChange tabChange);
    void preparingStarted();
    /// The first load of a run has no start, only an end.
    void fetchStarted();
    void fetchEnded();
    /// Comes first, for the grid.
    void dayArrived(const orvelin::GuideDay &day);
    /// `adopted` when the service has answered with another day than was asked for.
    void prepared(bool adopted);

private:
    void buildRange(QDate selected);
    void onServerDateChange();
    void onDayDelivered(const GuideDay &day);
    void setDate(QDate date);

    PanelContext &m_panel;
    EpgDayNavigator &m_navigator;
    int m_channelID = 0;
    QDate m_date;
    QDate m_lastShownDate;
    bool m_loading = false;
    bool m_firstLoad = true;
    /// Lets a run of steps load only its last day.
    Timer m_stepPause{Timer::SingleShot, 300ms, [this] { loadSelectedDay(TabChange::ShowGuide); }};
    Timer m_loadingLimit{Timer::SingleShot, 15s, [this] { endLoading(); }};
};

} // namespace orvelin
