#include "item_grid_model.h"

#include "game_document.h"
#include "item_drag.h"
#include "picture_marks.h"
#include "thumbnail_loader.h"
#include "sound_mark.h"

#include <QMimeData>
#include <algorithm>

namespace editor {

ItemGridModel::ItemGridModel(GameDocument* document, ThumbnailLoader* thumbnails, QObject* parent)
    : QAbstractListModel(parent)
    , document_(document)
    , thumbnails_(thumbnails)
    , placeholder_(placeholderPixmap(thumbnails->size()))
    , broken_(brokenPixmap(thumbnails->size()))
{
    connect(document_, &GameDocument::changed, this, &ItemGridModel::documentChanged);
    connect(thumbnails_, &ThumbnailLoader::ready, this, &ItemGridModel::thumbnailReady);
}

void ItemGridModel::setCategory(int category)
{
    beginResetModel();
    category_ = category;
    const Catalogue& catalogue = document_->catalogue();
    if (category_ >= int(catalogue.size())) category_ = -1;
    rows_ = category_ < 0 ? 0 : int(catalogue[category_].items.size());
    endResetModel();
}

void ItemGridModel::documentChanged()
{
    const Catalogue& catalogue = document_->catalogue();
    const int rows = category_ >= 0 && category_ < int(catalogue.size()) ? int(catalogue[category_].items.size()) : 0;
    if (rows == rows_ && category_ < int(catalogue.size())) {
        // Same rows: repaint them, keeping the selection and an open editor.
        if (rows_ > 0) emit dataChanged(index(0), index(rows_ - 1));
        return;
    }
    setCategory(category_);
}

QString ItemGridModel::pathOf(int row) const
{
    return document_->resolvedPath(document_->catalogue().at(category_).items.at(row).file);
}

void ItemGridModel::thumbnailReady(const QString& path)
{
    for (int row = 0; row < rows_; ++row) {
        if (pathOf(row) == path) emit dataChanged(index(row), index(row), {Qt::DecorationRole, Qt::ToolTipRole});
    }
}

int ItemGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

QVariant ItemGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_) return {};
    const CatalogueItem& item = document_->catalogue().at(category_).items.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return item.name;
    case Qt::DecorationRole: {
        // Asked only for the rows the view paints, so only they are loaded.
        const QString path = pathOf(index.row());
        const QPixmap thumbnail = thumbnails_->thumbnail(path);
        if (!thumbnail.isNull()) return item.sound.isEmpty() ? thumbnail : withSpeakerMark(thumbnail);
        return path.isEmpty() || !thumbnails_->failure(path).isEmpty() ? broken_ : placeholder_;
    }
    case Qt::ToolTipRole: {
        const QString failure = thumbnails_->failure(pathOf(index.row()));
        if (item.file.isEmpty()) return tr("No picture file is named for this item.");
        return failure.isEmpty() ? item.file : tr("%1 cannot be shown: %2").arg(item.file, failure);
    }
    default:
        return {};
    }
}

bool ItemGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid()) return false;
    const QString refusal = document_->renameItem(category_, index.row(), value.toString());
    if (!refusal.isEmpty()) emit refused(refusal);
    return refusal.isEmpty();
}

Qt::ItemFlags ItemGridModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractListModel::flags(index);
    if (document_->isReadOnly()) return flags;
    if (index.isValid()) flags |= Qt::ItemIsEditable | Qt::ItemIsDragEnabled;
    return flags | Qt::ItemIsDropEnabled;
}

QStringList ItemGridModel::mimeTypes() const { return {draggedItemsMimeType(), QStringLiteral("text/uri-list")}; }

QMimeData* ItemGridModel::mimeData(const QModelIndexList& indexes) const
{
    DraggedItems dragged{category_, {}};
    for (const QModelIndex& index : indexes) dragged.items.push_back(index.row());
    return mimeDataFor(dragged);
}

bool ItemGridModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int, int, const QModelIndex&) const
{
    if (document_->isReadOnly() || document_->folder().isEmpty()) return false;
    // Files dropped on a folder without categories start the first one.
    if (category_ < 0) return document_->catalogue().empty() && !droppedPictureFiles(data).isEmpty();
    return draggedItems(data).has_value() || !droppedPictureFiles(data).isEmpty();
}

bool ItemGridModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                 const QModelIndex& parent)
{
    if (!canDropMimeData(data, action, row, column, parent)) return false;
    // Dropped on a picture: it goes before that picture.
    if (row < 0 && parent.isValid()) row = parent.row();
    if (const auto dragged = draggedItems(data)) {
        document_->moveItems(dragged->category, dragged->items, category_, row);
    } else {
        document_->importPictures(droppedPictureFiles(data), std::max(category_, 0), row);
    }
    // NOTE: the move is done here in full. The view's own follow-up for a
    // move, removing the dragged rows, finds no removeRows() and does nothing.
    return true;
}

Qt::DropActions ItemGridModel::supportedDropActions() const { return Qt::MoveAction | Qt::CopyAction; }
Qt::DropActions ItemGridModel::supportedDragActions() const { return Qt::MoveAction; }

} // namespace editor
