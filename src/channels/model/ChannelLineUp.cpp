/*
 * Keeps the channels in one list whose row order is the display order, and reports changes of it
 * to the attached views. Lookups go by channel id, through a search from the top, and the methods
 * that take an id depend on indexOf() for the row. Sorting rewrites the numbers that depend on a
 * channel's place, so that they agree with the rows again. unlock() opens the lock of one channel,
 * and lockAllAgain() closes those that were opened.
 */
#include "channels/model/ChannelLineUp.h"

#include "core/GlobalConsts.h"

#include <algorithm>
#include <numeric>

namespace orvelin {

using namespace GlobalConsts;

int ChannelLineUp::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_channels.size());
}

QVariant ChannelLineUp::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ChannelButton &channel = m_channels[index.row()];
    if (role == ChannelRole)
        return QVariant::fromValue(channel);
    return role == Qt::DisplayRole || role == Qt::ToolTipRole ? channel.channelName : QVariant();
}

void ChannelLineUp::setChannels(const QList<ChannelButton> &channels)
{
    beginResetModel();
    m_channels = channels;
    endResetModel();
}

int ChannelLineUp::indexOf(int channelID) const
{
    const auto found = std::ranges::find(m_channels, channelID, &ChannelButton::channelID);
    return found != m_channels.end() ? int(found - m_channels.begin()) : -1;
}

const ChannelButton *ChannelLineUp::find(int channelID) const
{
    const int row = indexOf(channelID);
    return row >= 0 ? &m_channels[row] : nullptr;
}

bool ChannelLineUp::isActive(int channelID) const
{
    const ChannelButton *channel = find(channelID);
    return channel && channel->isActive;
}

void ChannelLineUp::change(int channelID, const std::function<void(ChannelButton &)> &edit)
{
    const int row = indexOf(channelID);
    if (row < 0)
        return;
    edit(m_channels[row]);
    emit dataChanged(index(row), index(row));
}

void ChannelLineUp::sortAndRenumber(const std::function<qint64(const ChannelButton &)> &rank)
{
    // Views save their persistent indexes on this signal, so it has to come before any row moves.
    emit layoutAboutToBeChanged();

    std::vector<int> formerRows(size_t(m_channels.size()));
    std::iota(formerRows.begin(), formerRows.end(), 0);
    // Ranks are read from m_channels, which stays untouched until the whole new list is built, so
    // a rank based on orderNumber sees the former numbers only.
    std::ranges::stable_sort(formerRows, {}, [&](int row) { return rank(m_channels.at(row)); });

    QList<ChannelButton> sorted;
    QModelIndexList from;
    QModelIndexList to;
    for (const int formerRow : formerRows) {
        const int row = int(sorted.size());
        ChannelButton &channel = sorted.emplace_back(m_channels.at(formerRow));
        // Row 12 gets the shortcut number 22, the order number 130 and the group 2. The gaps of
        // ten let ChannelOrder::move() slip a channel in at one below its target's number.
        channel.shortcutNumber = kFirstShortcut + row;
        channel.orderNumber = (row + 1) * 10;
        channel.groupID = 1 + row / kGroupSize;
        from.append(index(formerRow));
        to.append(index(row));
    }
    m_channels = sorted;

    // A view's selection stays with its channel.
    changePersistentIndexList(from, to);
    emit layoutChanged();
}

QString ChannelLineUp::orderText() const
{
    QStringList ids;
    for (const ChannelButton &channel : m_channels)
        ids.append(QString::number(channel.channelID));
    return ids.join(u',');
}

bool ChannelLineUp::isLocked(int channelID) const
{
    const ChannelButton *channel = find(channelID);
    return channel && channel->channelLockStatus == CHANNEL_LOCK_STATUS_LOCKED;
}

void ChannelLineUp::unlock(int channelID)
{
    // A channel that never had a lock must not get one when the selection leaves it.
    if (isLocked(channelID)) {
        change(channelID, [](ChannelButton &channel) {
            channel.channelLockStatus = CHANNEL_LOCK_STATUS_UNLOCKED;
        });
    }
}

void ChannelLineUp::lockAllAgain()
{
    for (int row = 0; row < rowCount(); ++row) {
        // Only opened channels are touched, so one without a lock does not gain one here.
        if (m_channels.at(row).channelLockStatus == CHANNEL_LOCK_STATUS_UNLOCKED) {
            m_channels[row].channelLockStatus = CHANNEL_LOCK_STATUS_LOCKED;
            emit dataChanged(index(row), index(row));
        }
    }
}

} // namespace orvelin
