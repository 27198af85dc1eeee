#pragma once

#include "journal/journal_reader.h"

#include <QAbstractTableModel>

namespace editor {

// A child's plays of one game, the newest first: date, time, folder, verdict,
// seconds, tasks and mistakes. The CSV export writes the same columns.
class PlaysTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Date, Time, Folder, Verdict, Seconds, Tasks, Mistakes, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setPlays(QList<journal::PlaySummary> plays);
    const QList<journal::PlaySummary>& plays() const { return plays_; }
    // The text a cell shows.
    QString text(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<journal::PlaySummary> plays_;
};

} // namespace editor
