/*
 * Holds a grid's programmes and its column count, handing out only the channel ID through data(),
 * while renderers read whole rows.
 */
#include "guide_web/grid/GridModel.h"

namespace orvelin {

void GridModel::setRows(QList<GuideRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void GridModel::appendColumn()
{
    // With two columns, the new one is announced as index 2 before the count becomes 3.
    beginInsertColumns({}, m_columns, m_columns);
    ++m_columns;
    endInsertColumns();
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    return index.isValid() && role == ChannelIDRole ? m_rows.at(index.row()).channelID : QVariant();
}

} // namespace orvelin
