/*
 * Sending a click event raises a flag, and the receiver's answer through onProcessed() or
 * stopWaiting() lowers it. Clicks in between are noted without their channel, so the replay goes
 * to the channel that is selected by then.
 */
#include "channels/bar/ClickProtocol.h"

#include "channels/ControlChannels.h"

namespace orvelin {

ClickProtocol::ClickProtocol(ControlChannels &channels, QObject *parent)
    : QObject(parent)
    , m_channels(channels)
{}

void ClickProtocol::clickButton(int channelID, bool initial)
{
    const ChannelButton channel = m_channels.getChannelButton(channelID);
    // Tested before the flag is raised, because a refused click sends no event whose answer could
    // lower it.
    if (!channel.channelEnabled)
        return;
    if (std::exchange(m_eventDispatchSuppressed, true)) {
        m_secondClickPostponed = true;
        return;
    }

    const JexEvent event{.channelID = channelID, .initial = initial};
    if (channel.selected) {
        emit secondClickEvent(event);
        return;
    }
    m_channels.setSelectedChannelButton(channel);
    emit channelSelected();
    emit firstClickEvent(event);
}

void ClickProtocol::clickSelected()
{
    if (const ChannelButton *selected = m_channels.selectedChannelButton())
        clickButton(selected->channelID);
}

void ClickProtocol::clickSteppedTo(int channelID)
{
    deselect(channelID);
    if (m_eventDispatchSuppressed)
        m_secondClickPostponed = false;
    else
        clickButton(channelID);
}

void ClickProtocol::deselect(int channelID)
{
    m_channels.lineUp().change(channelID, [](ChannelButton &channel) { channel.selected = false; });
}

void ClickProtocol::onProcessed()
{
    // The flag must be down before the replay, or clickButton() would merely postpone it again.
    stopWaiting();
    if (std::exchange(m_secondClickPostponed, false))
        clickSelected();
}

} // namespace orvelin
