#pragma once

#include "guide_web/tabs/PanelTab.h"

namespace orvelin {

class DateBar;
struct GuideDay;
struct GuideRow;
class InfoBar;

/// One channel's programmes of one day. It remembers the time of day at which the user was, and
/// returns there on every other day and channel.
class GuideTab final : public PanelTab
{
    Q_OBJECT

public:
    explicit GuideTab(PanelContext &panel);

    InfoBar &infoBar() const { return *m_infoBar; }
    DateBar &dateBar() const { return *m_dateBar; }

    void applyMetrics(const PanelMetrics &metrics) override;

    void showDay(const GuideDay &day);
    /// Brings the playing programme into view, if the day that is shown has it.
    void positionEpgItem();
    /// The next day that is shown opens at the playing programme.
    void positionOnArrival() { m_repositionEpgItem = true; }
    void forgetPosition() { m_lastSelectedDayTimeSeconds = 0; }
    /// One row up or down, from either end to the other.
    void stepSelection(bool up);
    void chooseSelectedRow();

    /// Whether this key-down is one that the application is to see as well.
    bool passesOn(const KeyEvent &event) const;

signals:
    void rowChosen(const orvelin::GuideRow &row);
    void searchRequested(const orvelin::GuideRow &row);
    void stepRequested(bool up);
    /// A key has reached the grid while another tab is in front.
    void strayKey(orvelin::KeyEvent &event);

private:
    void onGridKeyDown(KeyEvent &event);
    int timeOfDay(int index) const;
    void selectRememberedTime();

    InfoBar *m_infoBar;
    DateBar *m_dateBar;
    /// 0 for none.
    int m_lastSelectedDayTimeSeconds = 0;
    bool m_repositionEpgItem = false;
};

} // namespace orvelin
