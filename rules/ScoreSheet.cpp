/*
 * Keeps the grid of texts in one flat, row-major vector and offers it to views as a table model.
 * Changes go through resize() and setText(), which tell the views.
 */
#include "rules/ScoreSheet.h"

ScoreSheet::ScoreSheet(QObject *parent)
    : QAbstractTableModel(parent)
{
}

// Negative sizes count as 0, and an unchanged size causes no reset.
void ScoreSheet::resize(int columns, int rows)
{
    columns = qMax(0, columns);
    rows = qMax(0, rows);
    if (columns == m_columns && rows == m_rows)
        return;
    beginResetModel();
    // A new width moves the cells: from 4 to 3 columns, column 1 of row 2 goes from index 9 to 7.
    QVector<QString> cells(columns * rows);
    for (int r = 0; r < qMin(rows, m_rows); ++r)
        for (int c = 0; c < qMin(columns, m_columns); ++c)
            cells[r * columns + c] = m_cells[r * m_columns + c];
    m_cells = std::move(cells);
    m_columns = columns;
    m_rows = rows;
    endResetModel();
}

QString ScoreSheet::text(int col, int row) const
{
    if (col < 0 || row < 0 || col >= m_columns || row >= m_rows)
        return QString();
    return m_cells[row * m_columns + col];
}

void ScoreSheet::setText(int col, int row, const QString &text)
{
    if (col < 0 || row < 0 || col >= m_columns || row >= m_rows)
        return;
    QString &cell = m_cells[row * m_columns + col];
    // Unchanged text sends no signal, so views do not repaint for nothing.
    if (cell == text)
        return;
    cell = text;
    const QModelIndex at = index(row, col);
    emit dataChanged(at, at, {Qt::DisplayRole});
}

int ScoreSheet::rowCount(const QModelIndex &parent) const
{
    // A table has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : m_rows;
}

int ScoreSheet::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant ScoreSheet::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return text(index.column(), index.row());
    return {};
}

QVariant ScoreSheet::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section >= 2 ? text(section, 0).trimmed() : QString();
    // The outer trim removes the joining blank when either label is empty.
    return (text(0, section).trimmed() + QLatin1Char(' ') + text(1, section).trimmed()).trimmed();
}
