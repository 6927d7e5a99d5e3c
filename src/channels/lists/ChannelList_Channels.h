#pragma once

#include "controls/RowRenderer.h"
#include "platform/base/Timer.h"

#include <optional>

namespace orvelin {

class InfoList;
struct ChannelButton;

/// Draws the tiles of the set-top-box channel list from a ChannelLineUp: the logo, the number, the
/// blinking selection and the marks of the edit mode. It blinks only while its list is shown.
class ChannelList_Channels final : public RowRenderer
{
    Q_OBJECT

public:
    static constexpr int kRowHeight = 62;

    explicit ChannelList_Channels(InfoList &list);

    /// With a channel, the list is in edit mode: that one is marked and nothing blinks.
    void setMovingChannel(std::optional<int> channelID);
    /// From the white phase, so that a new selection shows at once.
    void restartBlink();
    bool isWhite() const { return m_isWhite; }

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintRow(QPainter &painter, const QRect &rect, const QModelIndex &index,
                  RowState state) const override;
    void paintSelection(QPainter &painter, const QRectF &frame, const ChannelButton &channel,
                        RowState state) const;
    void blink();

    InfoList &m_list;
    std::optional<int> m_movingChannelID;
    bool m_isWhite = true;
    Timer m_blinkTimer{Timer::Repeating, 400ms, [this] { blink(); }};
};

} // namespace orvelin
