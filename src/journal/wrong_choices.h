#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <optional>
#include <utility>

namespace journal {

// How often a child chose one picture where another was asked for, counted
// over the child's tasks of one game (0: all games), by picture ids: the
// picture asked for first, the picture chosen second. Counted here rather
// than by the database, as a board is a short text of picture ids. None when
// the journal cannot be read; `error` says why.
using WrongChoiceCounts = QHash<std::pair<qint64, qint64>, int>;
std::optional<WrongChoiceCounts> countWrongChoices(QSqlDatabase& db, const QString& childId, int game,
                                                   QSqlError* error);

} // namespace journal
