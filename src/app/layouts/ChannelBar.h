#pragma once

class QWidget;

namespace orvelin {

/// The channel bar along the top of the picture, in a layout that has one: the groups of channels,
/// and the click that selects a channel and the second that starts it. It is shown and hidden
/// together with the guide panel.
class ChannelBar
{
public:
    /// Null until the channels have been asked for.
    virtual QWidget *barWidget() const = 0;
    /// Once another user has logged in.
    virtual void onUserChanged() = 0;

    /// Brings the bar and the guide panel up, unless the start-up is still doing that.
    virtual void showChannelPanel() = 0;
    virtual void closeChannelPanel() = 0;

    /// Shows the first channel of the next group.
    virtual void clickNextGroup_(bool back) = 0;
    /// False for a group that the bar does not have.
    virtual bool setChannelGroup_(int group, bool clickFirst) = 0;
    virtual void onChannelOrderDropped() = 0;
    /// From the first click on a channel until the guide has its programmes.
    virtual bool isClickChannelInProgress() const = 0;

protected:
    /// Not owned through the role.
    ~ChannelBar() = default;
};

} // namespace orvelin
