/*
 * Serves a list of headers and rows of variants to Qt's views as a flat, read-only table.
 * setContents swaps both at once, and the other methods answer from them.
 */
#include "NumberTable.h"

#include <QLocale>

void NumberTable::setContents(const QStringList &headers, QVector<QVector<QVariant>> rows)
{
    // The swap stays inside the reset, so that views drop their old indexes along with the old
    // rows.
    beginResetModel();
    m_headers = headers;
    m_rows = std::move(rows);
    endResetModel();
}

int NumberTable::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int NumberTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant NumberTable::data(const QModelIndex &index, int role) const
{
    // A row may be shorter than the header; its missing cells come out empty.
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= m_rows[index.row()].size())
        return {};
    const QVariant &v = m_rows[index.row()][index.column()];
    // Figures passed as text, such as percentages, count as words and go left.
    const bool isNumber = v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int;
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        if (v.typeId() == QMetaType::Double)
            return QLocale().toString(v.toDouble(), 'f', 2);
        return v;
    }
    if (role == Qt::TextAlignmentRole)
        return isNumber ? int(Qt::AlignRight | Qt::AlignVCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

QVariant NumberTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return m_headers.value(section);
    return section + 1;
}
