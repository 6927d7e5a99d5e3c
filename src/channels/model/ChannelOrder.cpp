/*
 * Turns an order text into ranks, has the line-up sort by them, and reads the result back as text.
 * begin() must come first for each new line-up, as blank orders and clearUserOrder() fall back on
 * the default order that it records.
 */
#include "channels/model/ChannelOrder.h"

#include "channels/model/ChannelLineUp.h"

namespace orvelin {

ChannelOrder::ChannelOrder(ChannelLineUp &lineUp)
    : m_lineUp(lineUp)
{}

void ChannelOrder::begin()
{
    m_defaultOrder = m_lineUp.orderText();
    m_lineUp.sortAndRenumber(&ChannelButton::orderNumber);
    if (m_userOrder.isEmpty())
        noteNewOrder();
    else
        apply(m_userOrder);
}

void ChannelOrder::clearUserOrder()
{
    if (!std::exchange(m_userOrder, {}).isEmpty())
        apply(m_defaultOrder);
}

void ChannelOrder::apply(const QString &order)
{
    // The order "7,3" ranks channel 7 as 0 and channel 3 as 1; the rest share kUnlisted, and the
    // stable sort keeps their sequence.
    m_lineUp.sortAndRenumber([ranks = ranksIn(order)](const ChannelButton &channel) {
        return ranks.value(channel.channelID, kUnlisted);
    });
    noteNewOrder();
}

bool ChannelOrder::move(int channelID, int targetID)
{
    const ChannelButton *target = m_lineUp.find(targetID);
    if (channelID == targetID || !target || !m_lineUp.find(channelID))
        return false;
    m_changed = true;
    // The number is captured by value, since the sort replaces the list that `target` points into.
    // A target at 30 gives 29, which falls between the neighbours at 20 and 30.
    m_lineUp.sortAndRenumber([channelID, before = target->orderNumber - 1](const auto &channel) {
        return channel.channelID == channelID ? before : channel.orderNumber;
    });
    noteNewOrder();
    return true;
}

QHash<int, qint64> ChannelOrder::ranksIn(const QString &order) const
{
    const QStringList pieces = (order.trimmed().isEmpty() ? m_defaultOrder : order).split(u',');
    QHash<int, qint64> ranks;
    for (qsizetype place = 0; place < pieces.size(); ++place) {
        bool isNumber = false;
        const int channelID = pieces[place].toInt(&isNumber);
        // An id that is listed twice ranks by its last place.
        if (isNumber && m_lineUp.isActive(channelID))
            ranks.insert(channelID, place);
    }
    return ranks;
}

void ChannelOrder::noteNewOrder()
{
    if (m_changed || !m_userOrder.isEmpty())
        m_userOrder = m_lineUp.orderText();
}

} // namespace orvelin
