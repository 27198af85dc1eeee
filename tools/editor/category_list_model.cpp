/*
 * Presents the document's categories as an editable list that also accepts dropped pictures. The
 * model holds no catalogue of its own, only the row count it last announced; edits and drops go to
 * the document, whose changed signal leads back to documentChanged, where the views are told. The
 * read-only state is asked of the document each time flags or a drop are evaluated.
 */
#include "category_list_model.h"

#include "game_document.h"
#include "item_drag.h"

#include <QMimeData>

namespace editor {

CategoryListModel::CategoryListModel(GameDocument* document, QObject* parent)
    : QAbstractListModel(parent), document_(document)
{
    connect(document_, &GameDocument::changed, this, &CategoryListModel::documentChanged);
    rows_ = int(document_->catalogue().size());
}

void CategoryListModel::documentChanged()
{
    const int rows = int(document_->catalogue().size());
    // With the row count unchanged only the contents are announced, which lets views keep their
    // selection and current row; a reset would drop them. An empty list has no valid first and
    // last index to announce.
    if (rows == rows_) {
        if (rows_ > 0)
            emit dataChanged(index(0), index(rows_ - 1));
        return;
    }
    // The stored count changes between the begin and end calls, as views expect of a reset.
    beginResetModel();
    rows_ = rows;
    endResetModel();
}

int CategoryListModel::rowCount(const QModelIndex& parent) const
{
    // List rows have no children, so a valid parent gets 0.
    return parent.isValid() ? 0 : rows_;
}

QVariant CategoryListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_)
        return {};
    const CatalogueCategory& category = document_->catalogue().at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return tr("%1 (%2)").arg(document_->categoryTitle(index.row())).arg(category.items.size());
    case Qt::EditRole:
        return document_->categoryTitle(index.row());
    case Qt::ToolTipRole:
        return tr("%n picture(s)", "", int(category.items.size()));
    default:
        return {};
    }
}

bool CategoryListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid())
        return false;
    // Closing the editor without a change counts as success and does not store the displayed title
    // as a name.
    if (value.toString() == document_->categoryTitle(index.row()))
        return true;
    // The document decides on the name; a refusal is passed on by signal, and false tells the view
    // that nothing was set.
    const QString refusal = document_->renameCategory(index.row(), value.toString());
    if (!refusal.isEmpty())
        emit refused(refusal);
    return refusal.isEmpty();
}

Qt::ItemFlags CategoryListModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractListModel::flags(index);
    if (index.isValid() && !document_->isReadOnly())
        flags |= Qt::ItemIsEditable | Qt::ItemIsDropEnabled;
    return flags;
}

QStringList CategoryListModel::mimeTypes() const
{
    return {draggedItemsMimeType(), QStringLiteral("text/uri-list")};
}

bool CategoryListModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int, int,
                                        const QModelIndex& parent) const
{
    // Only onto a category: between two there is nowhere for a picture to go.
    if (!parent.isValid() || document_->isReadOnly())
        return false;
    // Accepts either items dragged within the editor or files from outside that include usable
    // pictures.
    return draggedItems(data).has_value() || !droppedPictureFiles(data).isEmpty();
}

bool CategoryListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                     const QModelIndex& parent)
{
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    // Dragged items take precedence over files when the data carries both. The target is the row
    // of parent; row and column play no part in it.
    if (const auto dragged = draggedItems(data)) {
        document_->moveItems(dragged->category, dragged->items, parent.row(), -1);
    } else {
        document_->importPictures(droppedPictureFiles(data), parent.row(), -1);
    }
    return true;
}

Qt::DropActions CategoryListModel::supportedDropActions() const
{
    return Qt::MoveAction | Qt::CopyAction;
}

} // namespace editor
