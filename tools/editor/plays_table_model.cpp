/*
 * Serves a list of plays to Qt's table views. setPlays replaces and sorts the whole list; text()
 * then turns one cell into words, and data() builds its display and tooltip answers on text(),
 * adding alignment and font. An empty verdict marks an unfinished play, and both functions test
 * for it.
 */
#include "plays_table_model.h"

#include <QDir>
#include <QFont>
#include <QLocale>

namespace editor {

void PlaysTableModel::setPlays(QList<journal::PlaySummary> plays)
{
    beginResetModel();
    plays_ = std::move(plays);
    // Sorted inside the model reset, so views reread the rows only once the order is final. Plays
    // with the same start keep the order they came in.
    std::stable_sort(plays_.begin(), plays_.end(),
                     [](const journal::PlaySummary& a, const journal::PlaySummary& b) { return a.started > b.started; });
    endResetModel();
}

int PlaysTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(plays_.size());
}

int PlaysTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString PlaysTableModel::text(int row, int column) const
{
    // The row is not checked here: callers keep it between 0 and rowCount() - 1, as data() does
    // before it calls.
    const journal::PlaySummary& play = plays_[row];
    const QDateTime started = play.started.toLocalTime();
    const bool finished = !play.verdict.isEmpty();
    switch (column) {
    case Date:
        return QLocale().toString(started.date(), QLocale::ShortFormat);
    case Time:
        return QLocale().toString(started.time(), QLocale::ShortFormat);
    case Folder:
        return QDir::toNativeSeparators(play.folder);
    case Verdict:
        return finished ? play.verdict : tr("left unfinished");
    case Seconds:
        // An unfinished play shows no seconds, while its tasks and mistakes still appear.
        return finished ? QString::number(play.seconds) : QString();
    case Tasks:
        return QString::number(play.tasks);
    case Mistakes:
        return QString::number(play.wrong);
    default:
        return {};
    }
}

QVariant PlaysTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= plays_.size())
        return {};
    const bool finished = !plays_[index.row()].verdict.isEmpty();
    switch (role) {
    case Qt::DisplayRole:
        return text(index.row(), index.column());
    case Qt::ToolTipRole:
        return index.column() == Folder || index.column() == Verdict ? text(index.row(), index.column()) : QVariant();
    case Qt::TextAlignmentRole:
        // Relies on the order of the Column enum: Seconds and whatever follows it is
        // right-aligned, so a new text column belongs before Seconds.
        return index.column() >= Seconds ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    case Qt::FontRole:
        if (index.column() == Verdict && !finished) {
            QFont font;
            font.setItalic(true);
            return font;
        }
        return {};
    default:
        return {};
    }
}

QVariant PlaysTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Date:
        return tr("Date");
    case Time:
        return tr("Time");
    case Folder:
        return tr("Game folder");
    case Verdict:
        return tr("Verdict");
    case Seconds:
        return tr("Seconds");
    case Tasks:
        return tr("Tasks");
    case Mistakes:
        return tr("Mistakes");
    default:
        return {};
    }
}

} // namespace editor
