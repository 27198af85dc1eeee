#pragma once

#include "journal/journal_reader.h"

#include <QAbstractListModel>

namespace editor {

// The children of the journal, by name, as the adults' view lists them.
// Renaming in place (F2) asks the window to rename in the journal; the list
// shows the new name once the journal has it.
class ChildrenListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setChildren(QList<journal::ChildSummary> children);
    const QList<journal::ChildSummary>& children() const { return children_; }
    // The row of the child with this id, or -1.
    int rowOf(const QString& childId) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void renameRequested(const QString& childId, const QString& name);

private:
    QList<journal::ChildSummary> children_;
};

} // namespace editor
