/*
 * Answers the view from the game's current values at each call; the model itself keeps just the
 * column count and one flag per seat that says whether its sums show. Game events drive it: a game
 * created, restored or abandoned resets the whole model, while an entry made or undone announces a
 * change in one column.
 */
#include "rules/SheetModel.h"

#include "rules/CellText.h"
#include "rules/Game.h"
#include "rules/SheetLabels.h"
#include "rules/SheetSums.h"

SheetModel::SheetModel(const Game &game, QObject *parent)
    : QAbstractTableModel(parent)
    , m_game(game)
{
    connect(&game, &GameEvents::gameCreated, this, [this] { startAfresh(false); });
    connect(&game, &GameEvents::gameRestored, this, [this] { startAfresh(true); });
    connect(&game, &GameEvents::gameAbandoned, this, [this] { startAfresh(false); });
    connect(&game, &GameEvents::entryMade, this, [this](int seat) {
        // Set before the column is announced, since a view may read the sum cells again while the
        // signal is handled.
        if (seat >= 0 && seat < m_sumsShown.size())
            m_sumsShown[seat] = true;
        columnChanged(seat);
    });
    connect(&game, &GameEvents::entryUndone, this, [this](int seat) { columnChanged(seat); });
    // Passing true lets a game already under way show the sums of seats that have entries.
    startAfresh(true);
}

void SheetModel::startAfresh(bool restored)
{
    beginResetModel();
    // Three seats give 5 columns; with no game running, 0 columns also make rowCount() answer 0.
    m_columns = m_game.running() ? m_game.seatCount() + 2 : 0;
    m_sumsShown = QVector<bool>(m_game.seatCount(), false);
    // A restored game shows the sums of every seat that has made an entry;
    // an entry taken back leaves its seat's sums showing.
    if (restored)
        for (int seat = 0; seat < m_game.seatCount(); ++seat) {
            // The undone entry may have been the seat's only one, so its seat is marked without
            // relying on a filled row.
            m_sumsShown[seat] = m_game.isEntryUndone() && seat == m_game.lastEntrySeat();
            for (int row = 1; row < Rows && !m_sumsShown[seat]; ++row)
                m_sumsShown[seat] = m_game.isFilled(seat, row);
        }
    endResetModel();
}

void SheetModel::columnChanged(int seat)
{
    const int col = seat + 2;
    // With 3 seats m_columns is 5, so seat 3 (column 5) and seat -1 (column 1, a label column) are
    // ignored.
    if (col < 2 || col >= m_columns)
        return;
    // The range covers the sums as well as the entered cell; row 0 is left out because an entry
    // does not change the name.
    emit dataChanged(index(1, col), index(Rows - 1, col), {Qt::DisplayRole});
}

int SheetModel::columns() const
{
    return m_columns;
}

QString SheetModel::label(int col, int row)
{
    if (row < 1 || row >= Rows || col < 0 || col > 1)
        return QString();
    return SheetLabel(col, row);
}

QString SheetModel::text(int col, int row) const
{
    if (col < 0 || row < 0 || col >= m_columns || row >= Rows)
        return QString();
    if (col < 2)
        return label(col, row);
    const int seat = col - 2;
    if (row == 0)
        return CentreText(m_game.seat(seat).name);
    if (IsSumRow(row))
        return m_sumsShown.value(seat) ? SumRowText(row, m_game.upperSum(seat), m_game.lowerSum(seat)) : EmptyCell;
    const int score = m_game.score(seat, row);
    // A negative score means an unfilled cell, while 0 is a real score and is shown.
    return score >= 0 ? CentreText(QString::number(score)) : EmptyCell;
}

int SheetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || m_columns == 0 ? 0 : Rows;
}

int SheetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant SheetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return text(index.column(), index.row());
    return {};
}

QVariant SheetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section >= 2 ? text(section, 0).trimmed() : QString();
    // The outer trim removes the joining blank when either label is empty.
    return (label(0, section).trimmed() + QLatin1Char(' ') + label(1, section).trimmed()).trimmed();
}
