/*
 * Tallies wrong choices by joining plays, tasks and choices in one query, then turning each row's
 * two tiles into picture ids through the task's board. Names are looked up after counting, once
 * for each distinct pair. A failure returns nullopt with `error` set, but `sqlError` is set only
 * when the query itself fails.
 */
#include "journal/wrong_choices.h"

#include "journal/board_pictures.h"
#include "journal/journal_database.h"

#include <QSqlQuery>

namespace journal {

std::optional<QList<WrongChoice>> wrongChoices(QSqlDatabase& db, const QString& childId, int game, QString* error,
                                               QSqlError* sqlError)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT t.id, t.board, t.answer_tile, c.tile FROM plays p"
                                 " JOIN tasks t ON t.play = p.id AND t.wrong > 0"
                                 " JOIN choices c ON c.task = t.id AND c.is_right = 0"
                                 " WHERE p.child = ?") +
                  (game == 0 ? QString() : QStringLiteral(" AND p.game = ?")) + QStringLiteral(" ORDER BY t.id"));
    if (!execWith(query, game == 0 ? QVariantList {childId} : QVariantList {childId, game})) {
        *sqlError = query.lastError();
        *error = sqlError->text();
        return std::nullopt;
    }
    QHash<std::pair<qint64, qint64>, int> counts; // by the ids asked for and chosen
    QString task;
    QHash<int, qint64> onTile;
    while (query.next()) {
        // ORDER BY t.id keeps a task's rows together, so its board is parsed once however many
        // wrong choices it has.
        if (query.value(0).toString() != task) {
            task = query.value(0).toString();
            onTile.clear();
            for (const BoardTile& tile : boardTiles(query.value(1).toString()))
                onTile.insert(tile.tile, tile.picture);
        }
        // A tile not on the board gives 0 and its row is not counted. With picture 7 on tile 2 and
        // 9 on tile 5, answer 2 and choice 5 count under {7, 9}.
        const qint64 answer = onTile.value(query.value(2).toInt()), chosen = onTile.value(query.value(3).toInt());
        if (answer != 0 && chosen != 0)
            ++counts[{answer, chosen}];
    }
    // next() also returns false on an error, so without this check a broken read would pass for a
    // full count.
    if (query.lastError().isValid()) {
        *sqlError = query.lastError();
        *error = sqlError->text();
        return std::nullopt;
    }
    PictureIds pictures(db);
    if (!pictures.readAllNames()) {
        *error = pictures.error();
        return std::nullopt;
    }
    QList<WrongChoice> choices;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const std::optional<PictureNames> asked = pictures.namesOf(it.key().first);
        const std::optional<PictureNames> chosen = pictures.namesOf(it.key().second);
        // A pair is left out when either picture has no names.
        if (asked && chosen)
            choices.append({*asked, *chosen, it.value()});
    }
    return choices;
}

} // namespace journal
