#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

namespace orvelin {

class ControlChannels;

/// A grid cell with a channel's small logo, grey for a channel that the user may not watch. Over
/// it the pointer is a hand, and the channel's name is the tool tip.
class ChannelLogoRenderer final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int kLogoSize = 20;

    /// A child of the view, to be set for one of its columns. The cells give their channel's id
    /// under `channelIDRole`; one without stays empty.
    ChannelLogoRenderer(const ControlChannels &channels, int channelIDRole,
                        QAbstractItemView *view);

    /// For a delegate that paints the cell's ground itself.
    void paintLogo(QPainter &painter, const QRect &cell, int channelID) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void pointAt(const QModelIndex &index);

    const ControlChannels &m_channels;
    int m_channelIDRole;
    QAbstractItemView *m_view;
};

} // namespace orvelin
