#pragma once

#include "channels/JexEvent.h"

#include <QObject>

namespace orvelin {

class ControlChannels;

/// Turns clicks on the bar's channels into first and second clicks, by the channel's `selected`
/// flag, and keeps at most one of them unanswered. Any number of clicks in the meantime leave one
/// replay on the selected channel.
class ClickProtocol final : public QObject
{
    Q_OBJECT

public:
    ClickProtocol(ControlChannels &channels, QObject *parent);

    /// Does nothing for a channel that is not enabled.
    void clickButton(int channelID, bool initial = false);
    void clickSelected();
    /// A first click even on the selected channel. While waiting it only cancels the replay.
    void clickSteppedTo(int channelID);
    /// The channel stays the model's selection, but its next click is a first one.
    void deselect(int channelID);

    void onProcessed();
    /// Gives up on the answer; a replay stays pending.
    void stopWaiting() { m_eventDispatchSuppressed = false; }

signals:
    /// A first click has changed the model's selection; firstClickEvent() follows.
    void channelSelected();
    void firstClickEvent(const orvelin::JexEvent &event);
    void secondClickEvent(const orvelin::JexEvent &event);

private:
    ControlChannels &m_channels;
    bool m_eventDispatchSuppressed = false;
    bool m_secondClickPostponed = false;
};

} // namespace orvelin
