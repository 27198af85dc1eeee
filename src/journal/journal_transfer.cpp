#include "journal/journal_reader.h"

#include "journal/board_pictures.h"
#include "journal/journal_dialect.h"
#include "journal/journal_reader_connection.h"
#include "journal/journal_schema.h"
#include "journal/journal_text.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

namespace journal {

namespace {

// One table's rows of the children asked for, and how they go into another
// journal: a row whose unique key is there already is left as it is, so
// importing the same file twice adds nothing.
struct Table {
    const char* name;
    const char* select; // completed by a filter on the child (alias p, or c for children)
    const char* insert;
    int columns;
    int board = -1; // the column of a task's board, whose picture ids each journal has its own of
};

const Table copiedTables[] = {
    {"children", "SELECT c.id, c.name, c.created FROM children c",
     "INSERT INTO children (id, name, created) VALUES (?, ?, ?) ON CONFLICT (id) DO NOTHING", 3},
    {"plays",
     "SELECT p.id, p.child, p.game, p.folder, p.started, p.ended, p.verdict, p.seconds FROM plays p"
     " JOIN children c ON c.id = p.child",
     "INSERT INTO plays (id, child, game, folder, started, ended, verdict, seconds) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"
     " ON CONFLICT (id) DO NOTHING",
     8},
    {"tasks",
     "SELECT t.id, t.play, t.number, t.shown, t.answer_tile, t.choices, t.wrong, t.first_right, t.ms_to_right,"
     " t.board FROM tasks t JOIN plays p ON p.id = t.play JOIN children c ON c.id = p.child",
     "INSERT INTO tasks (id, play, number, shown, answer_tile, choices, wrong, first_right, ms_to_right, board)"
     " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (id) DO NOTHING",
     10, 9},
    {"choices",
     "SELECT h.task, h.seq, h.tile, h.is_right, h.ms, h.input FROM choices h"
     " JOIN tasks t ON t.id = h.task JOIN plays p ON p.id = t.play JOIN children c ON c.id = p.child",
     "INSERT INTO choices (task, seq, tile, is_right, ms, input) VALUES (?, ?, ?, ?, ?, ?)"
     " ON CONFLICT (task, seq) DO NOTHING",
     6},
    // A child's own settings go along; a setting the journal has for the
    // child already is the one kept.
    {"child_settings", "SELECT s.child, s.setting, s.value FROM child_settings s JOIN children c ON c.id = s.child",
     "INSERT INTO child_settings (child, setting, value) VALUES (?, ?, ?) ON CONFLICT (child, setting) DO NOTHING", 3},
};

// A board of one journal in the picture ids of another, the pictures added
// there when new; none when the other journal refused.
std::optional<QString> boardIn(const QString& board, PictureIds& from, PictureIds& to)
{
    QList<BoardTile> tiles;
    for (BoardTile tile : boardTiles(board)) {
        const std::optional<PictureNames> names = from.namesOf(tile.picture);
        if (!names)
            continue; // a picture lost with a damaged page: the tile shows nothing
        const std::optional<qint64> id = to.idOf(*names);
        if (!id)
            return std::nullopt;
        tile.picture = *id;
        tiles.append(tile);
    }
    return boardText(tiles);
}

// Binds a row of `table` read by `select` to `insert`, a task's board in the
// target's picture ids; false when the target refused.
bool bindRow(const Table& table, QSqlQuery& select, QSqlQuery& insert, PictureIds& from, PictureIds& to)
{
    for (int i = 0; i < table.columns; ++i) {
        if (i != table.board) {
            insert.bindValue(i, select.value(i));
            continue;
        }
        const std::optional<QString> board = boardIn(select.value(i).toString(), from, to);
        if (!board)
            return false;
        insert.bindValue(i, *board);
    }
    return true;
}

// Copies the rows of one child (or of all when `childId` is empty); the rows
// added per table. The caller holds the transaction.
bool copyRows(QSqlDatabase& from, QSqlDatabase& to, const QString& childId, QHash<QString, int>* added, QString* error)
{
    // The source's pictures are read first: a server's connection takes one
    // query at a time, and its rows are read one by one below.
    PictureIds picturesThere(from), picturesHere(to);
    if (!picturesThere.readAllNames()) {
        *error = picturesThere.error();
        return false;
    }
    for (const Table& table : copiedTables) {
        QSqlQuery select(from);
        select.setForwardOnly(true);
        select.prepare(QString::fromLatin1(table.select) +
                       (childId.isEmpty() ? QString() : QStringLiteral(" WHERE c.id = ?")));
        if (!execWith(select, childId.isEmpty() ? QVariantList {} : QVariantList {childId})) {
            *error = select.lastError().text();
            return false;
        }
        QSqlQuery insert(to);
        insert.prepare(QString::fromLatin1(table.insert));
        int count = 0;
        while (select.next()) {
            if (!bindRow(table, select, insert, picturesThere, picturesHere)) {
                *error = picturesHere.error();
                return false;
            }
            if (!insert.exec()) {
                *error = insert.lastError().text();
                return false;
            }
            count += std::max(0, insert.numRowsAffected());
        }
        added->insert(QString::fromLatin1(table.name), count);
    }
    return true;
}

// An SQLite connection to a file given to import, after it was found to be
// a sound journal of ours; `error()` says what is wrong with it otherwise.
class ImportedFile {
public:
    explicit ImportedFile(const QString& path) : name_(QStringLiteral("picture-games-journal-import-%1").arg(newId()))
    {
        error_ = open(path);
    }
    ~ImportedFile()
    {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
    }
    const QString& error() const { return error_; }
    QSqlDatabase& db() { return db_; }

private:
    QString open(const QString& path)
    {
        // The file is read from a copy: the one given is never changed, and a
        // copy of an older version can be brought up to date.
        if (!temporary_.isValid())
            return temporary_.errorString();
        const QString copy = temporary_.filePath(QStringLiteral("import.sqlite"));
        if (!QFile::copy(path, copy) || !QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner))
            return JournalText::tr("it cannot be read");
        JournalLocation location;
        location.sqliteFile = copy;
        if (const QString problem = dialect::open(location, name_, &db_); !problem.isEmpty())
            return problem;
        QSqlQuery query(db_);
        if (!query.exec(QStringLiteral("PRAGMA application_id")) || !query.next())
            return JournalText::tr("it is not a results journal (%1)").arg(query.lastError().text());
        if (query.value(0).toInt() != dialect::applicationId)
            return JournalText::tr("it is not a results journal of this program");
        if (!query.exec(QStringLiteral("PRAGMA integrity_check")) || !query.next() ||
            query.value(0).toString() != QLatin1String("ok"))
            return JournalText::tr("it is damaged");
        query.finish();
        QString error;
        if (schema::readVersion(db_, &error) < 1)
            return JournalText::tr("it is damaged");
        return schema::prepare(db_);
    }

    QTemporaryDir temporary_;
    QString name_;
    QSqlDatabase db_;
    QString error_;
};

// The names of children in the imported file that stand for another child
// of the same name here.
QStringList namesMet(QSqlDatabase& from, QSqlDatabase& to, QString* error)
{
    QStringList names;
    QSqlQuery imported(from);
    if (!imported.exec(QStringLiteral("SELECT id, name FROM children"))) {
        *error = imported.lastError().text();
        return names;
    }
    QSqlQuery here(to);
    here.prepare(QStringLiteral("SELECT COUNT(*) FROM children WHERE name = ? AND id <> ?"
                                " AND NOT EXISTS (SELECT 1 FROM children WHERE id = ?)"));
    while (imported.next()) {
        const QString id = imported.value(0).toString();
        const QString name = imported.value(1).toString();
        if (!execWith(here, {name, id, id}) || !here.next()) {
            *error = here.lastError().text();
            return names;
        }
        if (here.value(0).toInt() > 0)
            names.append(name);
    }
    return names;
}

// The children of the imported file that this journal knows by their id
// under another name: "imported name" -> "name here".
QList<std::pair<QString, QString>> namesDiffering(QSqlDatabase& from, QSqlDatabase& to, QString* error)
{
    QList<std::pair<QString, QString>> differing;
    QSqlQuery imported(from);
    if (!imported.exec(QStringLiteral("SELECT id, name FROM children"))) {
        *error = imported.lastError().text();
        return differing;
    }
    QSqlQuery here(to);
    here.prepare(QStringLiteral("SELECT name FROM children WHERE id = ?"));
    while (imported.next()) {
        if (!execWith(here, {imported.value(0)})) {
            *error = here.lastError().text();
            return differing;
        }
        if (here.next() && here.value(0).toString() != imported.value(1).toString())
            differing.append({imported.value(1).toString(), here.value(0).toString()});
    }
    return differing;
}

} // namespace

bool JournalReader::exportChild(const QString& childId, const QString& file)
{
    if (!isOpen())
        return false;
    QSqlQuery known(connection_->database.db());
    known.prepare(QStringLiteral("SELECT COUNT(*) FROM children WHERE id = ?"));
    if (!execWith(known, {childId}) || !known.next())
        return connection_->fail(known);
    if (known.value(0).toInt() != 1)
        return connection_->fail(JournalText::tr("There is no such child."));

    const JournalLocation& own = connection_->database.location();
    if (!own.isServer() && QFileInfo(file).absoluteFilePath() == QFileInfo(own.sqliteFile).absoluteFilePath())
        return connection_->fail(
            JournalText::tr("The file %1 is the journal itself.").arg(QDir::toNativeSeparators(file)));

    // Written beside the target and put in its place only when complete.
    const QString part = file + QStringLiteral(".part");
    QFile::remove(part);
    QString error;
    {
        JournalLocation location;
        location.sqliteFile = part;
        Database target(location);
        if (!target.isOpen())
            return connection_->fail(target.error());
        QHash<QString, int> added;
        QSqlDatabase& to = target.db();
        if (!to.transaction() || !copyRows(connection_->database.db(), to, childId, &added, &error) || !to.commit()) {
            if (error.isEmpty())
                error = to.lastError().text();
            to.rollback();
        } else {
            // One self-contained file, without a write-ahead log beside it.
            QSqlQuery(to).exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
        }
    }
    if (error.isEmpty() && (!QFile::exists(file) || QFile::remove(file)) && QFile::rename(part, file))
        return true;
    QFile::remove(part);
    return connection_->fail(
        JournalText::tr("The file %1 cannot be written: %2")
            .arg(QDir::toNativeSeparators(file), error.isEmpty() ? JournalText::tr("it cannot be replaced") : error));
}

JournalReader::ImportResult JournalReader::importFile(const QString& file)
{
    ImportResult result;
    if (!isOpen()) {
        result.message = error();
        return result;
    }
    const auto refuse = [&](const QString& why) {
        result.message =
            JournalText::tr("%1 was not imported: %2. Nothing was changed.").arg(QDir::toNativeSeparators(file), why);
        connection_->fail(result.message);
        return result;
    };
    if (!QFileInfo(file).isFile())
        return refuse(JournalText::tr("there is no such file"));
    ImportedFile imported(file);
    if (!imported.error().isEmpty())
        return refuse(imported.error());

    QSqlDatabase& to = connection_->database.db();
    QString error;
    const QStringList sameNames = namesMet(imported.db(), to, &error);
    const QList<std::pair<QString, QString>> renamed = namesDiffering(imported.db(), to, &error);
    if (!error.isEmpty())
        return refuse(error);
    QHash<QString, int> added;
    if (const QSqlError begun = dialect::beginWrite(to); begun.isValid())
        return refuse(begun.text());
    if (!copyRows(imported.db(), to, QString(), &added, &error) || !to.commit()) {
        if (error.isEmpty())
            error = to.lastError().text();
        to.rollback();
        return refuse(error);
    }
    result.ok = true;
    result.playsAdded = added.value(QStringLiteral("plays"));
    result.message = JournalText::tr("%n play(s) added.", "", result.playsAdded);
    // Children are matched by their unique id only: two children who merely
    // share a name are never merged.
    for (const QString& name : sameNames)
        result.message += u' ' +
            JournalText::tr("The journal had another child named %1; the imported one is kept apart under the "
                            "same name and can be renamed.")
                .arg(name);
    for (const auto& [there, here] : renamed)
        result.message += u' ' +
            JournalText::tr("The child named %1 in the file is %2 in this journal; what was added is %2's.")
                .arg(there, here);
    connection_->lastError.clear();
    return result;
}

JournalReader::ImportResult JournalReader::copyReadable(const QString& damagedFile)
{
    ImportResult result;
    if (!isOpen()) {
        result.message = error();
        return result;
    }
    QSqlDatabase& to = connection_->database.db();
    const QString name = QStringLiteral("picture-games-journal-salvage-%1").arg(newId());
    QString problem;
    {
        QSqlDatabase from = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        from.setDatabaseName(damagedFile);
        // Read only, straight from the file: it is not brought up to date or
        // checked, just read as far as it reads.
        from.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!QFileInfo(damagedFile).isFile() || !from.open()) {
            problem = from.lastError().isValid() ? from.lastError().text() : JournalText::tr("it cannot be read");
        } else if (const QSqlError begun = dialect::beginWrite(to); begun.isValid()) {
            problem = begun.text();
        } else {
            PictureIds picturesThere(from), picturesHere(to);
            picturesThere.readAllNames(); // a lost pictures table leaves the boards empty
            for (const Table& table : copiedTables) {
                QSqlQuery select(from);
                select.setForwardOnly(true);
                QSqlQuery insert(to);
                insert.prepare(QString::fromLatin1(table.insert));
                if (!select.exec(QString::fromLatin1(table.select)))
                    continue; // the table itself is lost
                int count = 0;
                // A damaged page ends the table's rows there; a row whose
                // play or task was lost is left out.
                while (select.next()) {
                    if (bindRow(table, select, insert, picturesThere, picturesHere) && insert.exec())
                        count += std::max(0, insert.numRowsAffected());
                }
                if (qstrcmp(table.name, "plays") == 0)
                    result.playsAdded = count;
            }
            if (!to.commit()) {
                problem = to.lastError().text();
                to.rollback();
            }
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (!problem.isEmpty()) {
        result.message =
            JournalText::tr("Nothing could be copied from %1: %2").arg(QDir::toNativeSeparators(damagedFile), problem);
        connection_->fail(result.message);
        return result;
    }
    result.ok = true;
    result.message = JournalText::tr("%n play(s) copied from the damaged journal.", "", result.playsAdded);
    connection_->ask();
    return result;
}

bool JournalReader::setAsideBroken(const JournalLocation& location, QString* keptAs)
{
    if (location.isServer() || !QFile::exists(location.sqliteFile))
        return false;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString kept = location.sqliteFile + QStringLiteral(".broken-") + stamp;
    for (int n = 2; QFile::exists(kept); ++n)
        kept = location.sqliteFile + QStringLiteral(".broken-%1-%2").arg(stamp).arg(n);
    if (!QFile::rename(location.sqliteFile, kept))
        return false;
    // The write-ahead log belongs to the old file and goes with it.
    for (const QLatin1String suffix : {QLatin1String("-wal"), QLatin1String("-shm")}) {
        if (QFile::exists(location.sqliteFile + suffix))
            QFile::rename(location.sqliteFile + suffix, kept + suffix);
    }
    if (keptAs)
        *keptAs = kept;
    return true;
}

} // namespace journal
