/*
 * Shows one category of the document through a copy of its items, and passes edits on to the
 * document instead of changing that copy. Renames and drops call the document; its changed signal
 * leads to documentChanged, which compares the copy with the catalogue and tells the view which
 * rows differ. Pictures take a second path: data asks the loader for a thumbnail, and
 * thumbnailReady repaints the rows once it has come. The copy may change only together with the
 * matching model signals, or the view's rows no longer fit.
 */
#include "item_grid_model.h"

#include "game_document.h"
#include "item_drag.h"
#include "picture_marks.h"
#include "thumbnail_loader.h"
#include "sound_mark.h"

#include <QMimeData>
#include <QPainter>
#include <algorithm>

namespace editor {

ItemGridModel::ItemGridModel(GameDocument* document, ThumbnailLoader* thumbnails, QObject* parent)
    : QAbstractListModel(parent),
      document_(document),
      thumbnails_(thumbnails),
      placeholder_(placeholderPixmap(thumbnails->size())),
      broken_(brokenPixmap(thumbnails->size()))
{
    connect(document_, &GameDocument::changed, this, &ItemGridModel::documentChanged);
    connect(thumbnails_, &ThumbnailLoader::ready, this, &ItemGridModel::thumbnailReady);
}

void ItemGridModel::setCategory(int category)
{
    beginResetModel();
    category_ = category;
    // An index past the end, as after categories were removed, becomes -1, which stands for no
    // category and shows an empty grid.
    const Catalogue& catalogue = document_->catalogue();
    if (category_ >= int(catalogue.size()))
        category_ = -1;
    items_ = category_ < 0 ? std::vector<CatalogueItem>() : catalogue[category_].items;
    endResetModel();
}

void ItemGridModel::documentChanged()
{
    const Catalogue& catalogue = document_->catalogue();
    if (category_ < 0 || category_ >= int(catalogue.size())) {
        setCategory(category_);
        return;
    }
    const std::vector<CatalogueItem>& now = catalogue[category_].items;
    // The rows that differ lie between a common start and a common end.
    const int before = int(items_.size());
    const int after = int(now.size());
    int first = 0;
    while (first < before && first < after && items_[first] == now[first])
        ++first;
    int tail = 0;
    // The limits keep the common end from overlapping the common start. Going from A A to A A A,
    // the start takes 2 rows and leaves none for the end, so one row counts as inserted at 2.
    while (tail < before - first && tail < after - first && items_[before - 1 - tail] == now[after - 1 - tail])
        ++tail;
    const int removed = before - first - tail;
    const int inserted = after - first - tail;
    // Equal counts also arise when rows change places: A B C turned into B C A differs in all 3
    // rows and is reported as changed data, not as a move.
    if (removed > 0 && inserted > 0 && removed == inserted) {
        // Renamed in place: the rows stay, and so does an open editor.
        items_ = now;
        emit dataChanged(index(first), index(first + removed - 1));
        return;
    }
    // Removal comes first, so that the insertion starts at the same row. From A B C D to A X D,
    // first and tail are 1: rows 1 to 2 go, then X enters at row 1.
    if (removed > 0) {
        beginRemoveRows({}, first, first + removed - 1);
        items_.erase(items_.begin() + first, items_.begin() + first + removed);
        endRemoveRows();
    }
    if (inserted > 0) {
        beginInsertRows({}, first, first + inserted - 1);
        items_.insert(items_.begin() + first, now.begin() + first, now.begin() + first + inserted);
        endInsertRows();
    }
}

QString ItemGridModel::pathOf(int row) const
{
    return document_->resolvedPath(items_.at(row).file);
}

void ItemGridModel::thumbnailReady(const QString& path)
{
    // The cached square has to go before the rows are announced, or the repaint would show the old
    // picture again. Several items may use the same file, so the search does not stop at the first
    // match.
    squared_.remove(path);
    for (int row = 0; row < int(items_.size()); ++row) {
        if (pathOf(row) == path)
            emit dataChanged(index(row), index(row), {Qt::DecorationRole, Qt::ToolTipRole});
    }
}

QPixmap ItemGridModel::squared(const QString& path, const QPixmap& thumbnail) const
{
    // The cache goes by path alone: on a hit the thumbnail passed in is not looked at.
    if (const auto found = squared_.constFind(path); found != squared_.constEnd())
        return *found;
    const QSize box = thumbnails_->size();
    // A thumbnail that fits the box both ways keeps its size and is not enlarged. In a box of 100
    // by 100, one of 200 by 100 shrinks to 100 by 50 and is drawn 25 pixels down.
    const QPixmap fitted = thumbnail.size().boundedTo(box) == thumbnail.size()
        ? thumbnail
        : thumbnail.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap square(box);
    square.fill(Qt::transparent);
    QPainter painter(&square);
    painter.drawPixmap((box.width() - fitted.width()) / 2, (box.height() - fitted.height()) / 2, fitted);
    painter.end();
    squared_.insert(path, square);
    return square;
}

int ItemGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(items_.size());
}

QVariant ItemGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(items_.size()))
        return {};
    const CatalogueItem& item = items_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return item.name;
    case Qt::DecorationRole: {
        // Asked only for the rows the view paints, so only they are loaded.
        const QString path = pathOf(index.row());
        const QPixmap thumbnail = thumbnails_->thumbnail(path);
        if (!thumbnail.isNull()) {
            const QPixmap square = squared(path, thumbnail);
            // The speaker mark is added after the cache, because items sharing a picture file may
            // differ in having a sound.
            return item.sound.isEmpty() ? square : withSpeakerMark(square);
        }
        // A missing path or a recorded failure gives the broken picture; otherwise the thumbnail
        // is still awaited.
        return path.isEmpty() || !thumbnails_->failure(path).isEmpty() ? broken_ : placeholder_;
    }
    case Qt::ToolTipRole: {
        const QString failure = thumbnails_->failure(pathOf(index.row()));
        if (item.file.isEmpty())
            return tr("No picture file is named for this item.");
        return failure.isEmpty() ? item.file : tr("%1 cannot be shown: %2").arg(item.file, failure);
    }
    default:
        return {};
    }
}

bool ItemGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid())
        return false;
    // The row's copy is left alone here: the new name comes back through documentChanged. A
    // refused name leaves the old one standing and is reported by the signal.
    const QString refusal = document_->renameItem(category_, index.row(), value.toString());
    if (!refusal.isEmpty())
        emit refused(refusal);
    return refusal.isEmpty();
}

Qt::ItemFlags ItemGridModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractListModel::flags(index);
    if (document_->isReadOnly())
        return flags;
    if (index.isValid())
        flags |= Qt::ItemIsEditable | Qt::ItemIsDragEnabled;
    // Dropping is allowed for the invalid index too, which is how the view asks about the space
    // between and after the pictures.
    return flags | Qt::ItemIsDropEnabled;
}

QStringList ItemGridModel::mimeTypes() const
{
    return {draggedItemsMimeType(), QStringLiteral("text/uri-list")};
}

QMimeData* ItemGridModel::mimeData(const QModelIndexList& indexes) const
{
    DraggedItems dragged {category_, {}};
    for (const QModelIndex& index : indexes)
        dragged.items.push_back(index.row());
    return mimeDataFor(dragged);
}

bool ItemGridModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int, int, const QModelIndex&) const
{
    if (document_->isReadOnly() || document_->folder().isEmpty())
        return false;
    // Files dropped on a folder without categories start the first one.
    if (category_ < 0)
        return document_->catalogue().empty() && !droppedPictureFiles(data).isEmpty();
    return draggedItems(data).has_value() || !droppedPictureFiles(data).isEmpty();
}

bool ItemGridModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                 const QModelIndex& parent)
{
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    // Dropped on a picture: it goes before that picture.
    if (row < 0 && parent.isValid())
        row = parent.row();
    // The editor's own rows are tried before files. A row still at -1, from a drop on empty space,
    // is handed on as it is.
    if (const auto dragged = draggedItems(data)) {
        document_->moveItems(dragged->category, dragged->items, category_, row);
    } else {
        // With no category shown, category_ is -1 and 0 is passed instead; canDropMimeData lets
        // that through only for an empty catalogue.
        document_->importPictures(droppedPictureFiles(data), std::max(category_, 0), row);
    }
    // NOTE: the move is done here in full. The view's own follow-up for a
    // move, removing the dragged rows, finds no removeRows() and does nothing.
    return true;
}

Qt::DropActions ItemGridModel::supportedDropActions() const
{
    return Qt::MoveAction | Qt::CopyAction;
}
Qt::DropActions ItemGridModel::supportedDragActions() const
{
    return Qt::MoveAction;
}

} // namespace editor
