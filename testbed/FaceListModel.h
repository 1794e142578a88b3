#pragma once

#include <QAbstractListModel>

#include <cstdint>
#include <vector>

// The drawn faces for a list view, one row a draw. Rows are made on demand
// from the vector, so a million draws cost a million bytes, not a million items.
class FaceListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setFaces(std::vector<std::uint8_t> faces);
    const std::vector<std::uint8_t> &faces() const { return faces_; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    std::vector<std::uint8_t> faces_;
};
