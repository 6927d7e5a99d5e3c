#pragma once

class QWidget;

namespace orvelin {

/// The guide panel that stands at the right beside the picture instead of covering it, in a layout
/// that has one. The keys move in it from outside; the full-screen guide takes them itself.
class GuidePanel
{
public:
    /// Null until the channel bar is ready.
    virtual QWidget *panelWidget() const = 0;
    /// What the bar and the panel leave free at the right edge.
    virtual int edgeGap() const = 0;
    /// Its first day has been shown; it fades in.
    virtual void onGuideInitialized() = 0;
    /// While a day's programmes are on their way.
    virtual bool isEpgLoading() const = 0;
    /// Switches the guide's time shift, and remembers the switch for a panel that is made later.
    virtual void setTimeShiftOn(bool on) = 0;
    /// Shows the programmes of the channel that has started, if the user had selected another.
    virtual void syncPlayingItemWithEpg(int channelID) = 0;

    virtual void playSelectedItem() = 0;
    virtual void selectNextItem(bool up) = 0;
    virtual void selectNextDate(bool back) = 0;
    virtual void selectCurrentDate() = 0;
    virtual void jumpOneWeek(bool back) = 0;
    virtual void showArchiveCalendar() = 0;
    virtual void selectNextNavigatorTab() = 0;
    virtual void showNextTab() = 0;

protected:
    /// Not owned through the role.
    ~GuidePanel() = default;
};

} // namespace orvelin
