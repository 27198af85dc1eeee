/*
 * Serves the journal's children to a view as a flat list and turns an edit in place into a request
 * to rename. The rows change only through setChildren, which replaces them all, so an edit shows
 * once the owner has loaded the list again.
 */
#include "children_list_model.h"

#include "shown_child_name.h"

#include <QLocale>

namespace editor {

void ChildrenListModel::setChildren(QList<journal::ChildSummary> children)
{
    // The reset makes attached views drop their current row; a caller who wants to keep it must
    // note it before and choose it again.
    beginResetModel();
    children_ = std::move(children);
    endResetModel();
}

int ChildrenListModel::rowOf(const QString& childId) const
{
    for (int row = 0; row < children_.size(); ++row) {
        if (children_[row].id == childId)
            return row;
    }
    return -1;
}

int ChildrenListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(children_.size());
}

QVariant ChildrenListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= children_.size())
        return {};
    const journal::ChildSummary& child = children_[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return shownChildName(child.name);
    case Qt::EditRole:
        return editedChildName(child.name);
    case Qt::ToolTipRole: {
        // A long name is cut short in the list; the tooltip gives the figures.
        const QString plays = tr("%n play(s)", "", child.plays);
        if (!child.lastPlay.isValid())
            return plays;
        return tr("%1, the last on %2")
            .arg(plays, QLocale().toString(child.lastPlay.toLocalTime(), QLocale::ShortFormat));
    }
    default:
        return {};
    }
}

bool ChildrenListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= children_.size())
        return false;
    const QString name = value.toString().trimmed();
    if (name.isEmpty() || name == children_[index.row()].name)
        return false;
    emit renameRequested(children_[index.row()].id, name);
    // False even after a request: the row still holds the old name, and only the journal can tell
    // whether the new one was taken.
    return false;
}

Qt::ItemFlags ChildrenListModel::flags(const QModelIndex& index) const
{
    return QAbstractListModel::flags(index) | Qt::ItemIsEditable;
}

} // namespace editor
