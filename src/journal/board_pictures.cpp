/*
 * Turns a board into a compact text and back, and gives each distinct picture a number in the
 * pictures table for that text to use. The two text functions need no database; PictureIds looks
 * in its two hashes first and queries only on a miss, and what a query finds goes into both
 * hashes. A failed query leaves its message in error_ and gives the caller nothing or false.
 */
#include "journal/board_pictures.h"

#include "journal/journal_database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace journal {

namespace {

// The NUL separators keep different triples apart: file "ab" with category "c" would otherwise
// join to the same key as "a" with "bc".
QString keyOf(const PictureNames& names)
{
    return names.file + QChar(0) + names.category + QChar(0) + names.item;
}

} // namespace

QString boardText(const QList<BoardTile>& tiles)
{
    QStringList cells;
    for (const BoardTile& tile : tiles) {
        if (tile.tile < 1 || tile.tile > 64)
            continue;
        // Empty cells fill the gaps, so tiles may come in any order: tile 4 alone with picture 33
        // gives ",,,33". A tile listed twice keeps its last picture.
        while (cells.size() < tile.tile)
            cells.append(QString());
        cells[tile.tile - 1] = QString::number(tile.picture) + (tile.answer ? QStringLiteral("*") : QString());
    }
    return cells.join(u',');
}

QList<BoardTile> boardTiles(const QString& text)
{
    QList<BoardTile> tiles;
    const QStringList cells = text.split(u',');
    // No board has more than a few tiles; a text of thousands is no board.
    for (int i = 0; i < cells.size() && i < 64; ++i) {
        QString slot = cells[i];
        if (slot.isEmpty())
            continue;
        // The star has to come off before the number is read, since "12*" does not parse as a
        // number.
        const bool answer = slot.endsWith(u'*');
        if (answer)
            slot.chop(1);
        bool number = false;
        const qint64 picture = slot.toLongLong(&number);
        // Ids start at 1, so zero, negative or unreadable cells are skipped, yet they still count
        // as positions: "5,x,7" gives tiles 1 and 3.
        if (number && picture > 0)
            tiles.append({i + 1, picture, answer});
    }
    return tiles;
}

std::optional<qint64> PictureIds::idOf(const PictureNames& names)
{
    const QString key = keyOf(names);
    if (const auto known = ids_.constFind(key); known != ids_.cend())
        return *known;
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("SELECT id FROM pictures WHERE file = ? AND category = ? AND item = ?"));
    if (!execWith(query, {names.file, names.category, names.item})) {
        error_ = query.lastError().text();
        return std::nullopt;
    }
    qint64 id = 0;
    if (query.next()) {
        id = query.value(0).toLongLong();
    } else {
        // The caller holds the write lock (or, on a server, a clash with
        // another computer's new picture fails the transaction, which is
        // tried again), so the next number is free.
        query.prepare(QStringLiteral("INSERT INTO pictures (id, file, category, item)"
                                     " SELECT COALESCE(MAX(id), 0) + 1, ?, ?, ? FROM pictures"));
        if (!execWith(query, {names.file, names.category, names.item})) {
            error_ = query.lastError().text();
            return std::nullopt;
        }
        // The database worked out the new id inside the INSERT, so it is read back by the
        // picture's names.
        query.prepare(QStringLiteral("SELECT id FROM pictures WHERE file = ? AND category = ? AND item = ?"));
        if (!execWith(query, {names.file, names.category, names.item}) || !query.next()) {
            error_ = query.lastError().text();
            return std::nullopt;
        }
        id = query.value(0).toLongLong();
    }
    ids_.insert(key, id);
    names_.insert(id, names);
    return id;
}

std::optional<PictureNames> PictureIds::namesOf(qint64 id)
{
    if (const auto known = names_.constFind(id); known != names_.cend())
        return *known;
    // Once the whole table has been read, an id missing from the hash is answered without another
    // query. After a failed read the flag stays false, so the next unknown id tries again.
    if (allNamesRead_ || !readAllNames())
        return std::nullopt;
    if (const auto known = names_.constFind(id); known != names_.cend())
        return *known;
    return std::nullopt;
}

bool PictureIds::readAllNames()
{
    // A journal's pictures are its catalogues' few hundred: read them all
    // at once rather than one by one.
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT id, file, category, item FROM pictures"))) {
        error_ = query.lastError().text();
        return false;
    }
    while (query.next()) {
        const PictureNames names {query.value(1).toString(), query.value(2).toString(), query.value(3).toString()};
        names_.insert(query.value(0).toLongLong(), names);
        ids_.insert(keyOf(names), query.value(0).toLongLong());
    }
    allNamesRead_ = true;
    return true;
}

} // namespace journal
