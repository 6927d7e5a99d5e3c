#pragma once

#include <QAbstractListModel>

namespace orvelin {

/// A list of typed rows for a view whose delegate reads them through rowOf().
template <typename Row>
class RowModel final : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    /// `index` must be a valid one of a model of this type.
    static const Row &rowOf(const QModelIndex &index)
    {
        return static_cast<const RowModel *>(index.model())->m_rows.at(index.row());
    }

    const QList<Row> &rows() const { return m_rows; }
    /// Null outside the list, so also for the -1 of no selection.
    const Row *at(int index) const
    {
        return index >= 0 && index < m_rows.size() ? &m_rows.at(index) : nullptr;
    }

    void setRows(QList<Row> rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    QVariant data(const QModelIndex &, int) const override { return {}; }

private:
    QList<Row> m_rows;
};

} // namespace orvelin
