/*
 * Serves drawn faces to a view straight from one byte vector, formatting a row's text only when
 * asked.
 */
#include "testbed/FaceListModel.h"

#include <limits>

void FaceListModel::setFaces(std::vector<std::uint8_t> faces)
{
    // The reset calls must enclose the swap, so that views discard their old indexes.
    beginResetModel();
    faces_ = std::move(faces);
    endResetModel();
}

int FaceListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children.
    if (parent.isValid())
        return 0;
    return int(std::min<std::size_t>(faces_.size(), std::numeric_limits<int>::max()));
}

QVariant FaceListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || std::size_t(index.row()) >= faces_.size())
        return {};
    const int face = faces_[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return QStringLiteral("%1:  %2").arg(index.row() + 1).arg(face);
    case Qt::AccessibleTextRole:
        return tr("Draw %1: %2").arg(index.row() + 1).arg(face);
    case Qt::UserRole:
        // The bare number, without the draw's position.
        return face;
    default:
        return {};
    }
}
