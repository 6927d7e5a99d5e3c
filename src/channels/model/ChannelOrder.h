#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

namespace orvelin {

class ChannelLineUp;

/// Puts the line-up in order and remembers the user's order as text: channel ids joined by ",".
class ChannelOrder final
{
public:
    explicit ChannelOrder(ChannelLineUp &lineUp);

    /// For a new line-up, still in the order of its arrival, which becomes the default order.
    void begin();

    QString defaultOrder() const { return m_defaultOrder; }
    /// Empty when none is in force. While one is, every sort rewrites it.
    QString userOrder() const { return m_userOrder; }
    void setUserOrder(const QString &order) { m_userOrder = order; }
    /// Drops a user order and returns to the default one.
    void clearUserOrder();

    /// The active channels that `order` lists come first, the others keep their order behind them.
    /// A blank text stands for the default order.
    void apply(const QString &order);
    /// Puts a channel just before another. False, with no change, for equal or unknown ids.
    bool move(int channelID, int targetID);

    /// Whether a channel was moved since the last save.
    bool isChanged() const { return m_changed; }
    void markSaved() { m_changed = false; }

    /// Orders rows like the channels while a user order is in force. Of the rows of one channel
    /// only the first moves.
    template <typename Row, typename ChannelOf>
    void sortLikeChannels(QList<Row> &rows, ChannelOf channelOf) const
    {
        if (m_userOrder.isEmpty())
            return;
        QHash<int, qint64> ranks = ranksIn(m_userOrder);
        std::vector<std::pair<qint64, Row>> ranked;
        for (const Row &row : std::as_const(rows)) {
            const int channelID = std::invoke(channelOf, row);
            ranked.emplace_back(ranks.value(channelID, kUnlisted), row);
            ranks.remove(channelID);
        }
        std::ranges::stable_sort(ranked, {}, &std::pair<qint64, Row>::first);
        std::ranges::transform(ranked, rows.begin(), &std::pair<qint64, Row>::second);
    }

private:
    static constexpr qint64 kUnlisted = std::numeric_limits<qint64>::max();

    /// The place of each active channel that `order` lists.
    QHash<int, qint64> ranksIn(const QString &order) const;
    void noteNewOrder();

    ChannelLineUp &m_lineUp;
    QString m_defaultOrder;
    QString m_userOrder;
    bool m_changed = false;
};

} // namespace orvelin
