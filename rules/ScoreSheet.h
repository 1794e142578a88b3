#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QVector>

// The score sheet: a grid of texts that is at once the display and the store
// of every entered score. Row 0 holds the seat names, columns 0 and 1 the row
// labels, seat s owns column s + 2. A view shows it through this model.
class ScoreSheet : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int Rows = 20;

    explicit ScoreSheet(QObject *parent = nullptr);

    // Reshapes the grid; cells that stay keep their text, new ones are empty.
    void resize(int columns, int rows);
    int columns() const { return m_columns; }
    int rows() const { return m_rows; }

    QString text(int col, int row) const;
    void setText(int col, int row, const QString &text);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // The view hides its headers; screen readers still read a cell with its
    // category (the row labels) and its seat (the name row) from here.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    int m_columns = 0;
    int m_rows = 0;
    QVector<QString> m_cells; // row-major
};
