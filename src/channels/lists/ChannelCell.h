#pragma once

#include "controls/RowRenderer.h"

#include <optional>

namespace orvelin {

/// Draws the cells of the web channel list from a ChannelLineUp of copies. A copy with `showNumber`
/// can be chosen, any other is faint; its `selected` lights it.
class ChannelCell final : public RowRenderer
{
    Q_OBJECT

public:
    static constexpr int kRowHeight = 60;

    ChannelCell();

    /// With a channel, the list is in reorder mode and that one is marked. The list repaints.
    void setMovingChannel(std::optional<int> channelID) { m_movingChannelID = channelID; }

private:
    void paintRow(QPainter &painter, const QRect &rect, const QModelIndex &index,
                  RowState state) const override;

    std::optional<int> m_movingChannelID;
};

} // namespace orvelin
