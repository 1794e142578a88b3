#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QVector>

class Game;

// The score sheet as the sheet view shows it, made from the game's values:
// row 0 holds the seat names, columns 0 and 1 the row labels, seat s owns
// column s + 2. A seat's sum rows show once it has made an entry; an empty
// cell is three blanks, a number is centred in its cell.
class SheetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int Rows = 20;

    explicit SheetModel(const Game &game, QObject *parent = nullptr);

    int columns() const;
    int rows() const { return Rows; }
    QString text(int col, int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // The view hides its headers; screen readers still read a cell with its
    // category (the row labels) and its seat (the name row) from here.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The row labels of columns 0 and 1.
    static QString label(int col, int row);

private:
    void startAfresh(bool restored);
    void columnChanged(int seat);

    const Game &m_game;
    int m_columns = 0;
    QVector<bool> m_sumsShown; // per seat: an entry was made in this game
};
