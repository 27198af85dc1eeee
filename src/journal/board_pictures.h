#pragma once

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// A task's board as the journal keeps it: each picture once in the pictures
// table (its file, category and item), and the board as a short text of
// picture ids in the task's row, tile by tile: "12*,5,,33" is tile 1 showing
// picture 12 (an answer), tile 2 picture 5, tile 3 nothing, tile 4 picture 33.
// Picture ids belong to one journal: what goes to another journal goes by the
// pictures' names.
namespace journal {

struct PictureNames {
    QString file, category, item;
    bool operator==(const PictureNames&) const = default;
};

struct BoardTile {
    int tile = 0;
    qint64 picture = 0;
    bool answer = false;
};

QString boardText(const QList<BoardTile>& tiles);
// The tiles of a board text; a text that is not one (a damaged or foreign
// file) gives the tiles that can be read.
QList<BoardTile> boardTiles(const QString& text);

// The pictures table of one journal connection: ids by names, made on first
// use, and names by id. Ids never change once made, so both are kept.
class PictureIds {
public:
    explicit PictureIds(QSqlDatabase& db) : db_(db) {}

    // The id of the picture, added to the table when it is new; none when
    // the journal refused (`error()` says why). Inside the caller's write
    // transaction.
    std::optional<qint64> idOf(const PictureNames& names);
    // The names of picture `id`; none when there is no such picture or the
    // table cannot be read.
    std::optional<PictureNames> namesOf(qint64 id);
    // Reads every picture's names now: a server's connection takes one query
    // at a time, so this comes before a long read that looks names up.
    bool readAllNames();
    QString error() const { return error_; }

private:
    QSqlDatabase& db_;
    QHash<QString, qint64> ids_; // by file, category and item joined with NUL
    QHash<qint64, PictureNames> names_;
    bool allNamesRead_ = false;
    QString error_;
};

} // namespace journal
