#pragma once

#include "journal/board_pictures.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <optional>

namespace journal {

// How often a child chose one picture where another was asked for.
struct WrongChoice {
    PictureNames asked, chosen;
    int times = 0;
};

// The child's wrong choices over the tasks of one game (0: all games), one
// entry for each pair of pictures, in no particular order. Counted here
// rather than by the database, as a board is a short text of picture ids.
// None when the journal cannot be read; `error` says why.
std::optional<QList<WrongChoice>> wrongChoices(QSqlDatabase& db, const QString& childId, int game, QString* error,
                                               QSqlError* sqlError);

} // namespace journal
