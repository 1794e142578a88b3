#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

// The numbers of a chart as a table a screen reader can walk: a header per
// column, a row per bar or point. Numbers are right-aligned.
class NumberTable : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setContents(const QStringList &headers, QVector<QVector<QVariant>> rows);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList m_headers;
    QVector<QVector<QVariant>> m_rows;
};
