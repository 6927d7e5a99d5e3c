#pragma once

#include "controls/ChannelButton.h"

#include <QAbstractListModel>

#include <functional>

namespace orvelin {

/// The visible channels in display order, with their parental locks; also the model of the list
/// views that show them. Pointers into it hold until the next change of the line-up or its order.
class ChannelLineUp final : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr int kGroupSize = 10;
    /// The shortcut number of the first channel: every number has at least two digits.
    static constexpr int kFirstShortcut = 10;

    /// Gives the row's ChannelButton; the display and tool-tip roles give its name.
    static constexpr int ChannelRole = Qt::UserRole;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    const QList<ChannelButton> &channels() const { return m_channels; }
    void setChannels(const QList<ChannelButton> &channels);

    /// -1 and null when the line-up has no such channel.
    int indexOf(int channelID) const;
    const ChannelButton *find(int channelID) const;
    bool isActive(int channelID) const;

    /// Changes one channel and tells the views. Does nothing for an id that is not in the line-up.
    void change(int channelID, const std::function<void(ChannelButton &)> &edit);

    /// Sorts stably by `rank`, then gives every channel the order number, the shortcut number and
    /// the group of its new place.
    void sortAndRenumber(const std::function<qint64(const ChannelButton &)> &rank);
    /// The ids in display order, joined by ",".
    QString orderText() const;

    bool isLocked(int channelID) const;
    void unlock(int channelID);
    void lockAllAgain();

private:
    QList<ChannelButton> m_channels;
};

} // namespace orvelin
