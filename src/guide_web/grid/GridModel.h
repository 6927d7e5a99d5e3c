#pragma once

#include "guide/GuideRow.h"

#include <QAbstractTableModel>

namespace orvelin {

/// The programmes of an InfoGrid. Every cell of a row stands for the whole programme; its column's
/// renderer picks what to show.
class GridModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int ChannelIDRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    const QList<GuideRow> &rows() const { return m_rows; }
    void setRows(QList<GuideRow> rows);
    void appendColumn();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<GuideRow> m_rows;
    int m_columns = 0;
};

} // namespace orvelin
