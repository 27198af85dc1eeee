#include "journal/journal_schema.h"

#include "journal/board_pictures.h"
#include "journal/journal_database.h"
#include "journal/journal_dialect.h"
#include "journal/journal_text.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <functional>

namespace journal::schema {

namespace {

// One step per version: what turns a journal of the version before into this
// one. Steps are only ever added at the end; a step once released never
// changes. The same SQL serves SQLite and PostgreSQL; {clustered} marks a
// table kept in the order of its key (see dialect::clusteredTable).
struct Step {
    int version;
    QStringList statements;
    // What SQL alone cannot do the same way on both databases, run after
    // the statements, then the statements `after` it.
    std::function<bool(QSqlDatabase&, QString*)> convert = {};
    QStringList after = {};
};

// Version 2 keeps each picture once: the pictures of every board recorded so
// far go into the pictures table, and each task's board becomes the text of
// their ids (see board_pictures.h).
bool boardsToPictureIdsOnServer(QSqlDatabase& db, QString* error);

bool boardsToPictureIds(QSqlDatabase& db, QString* error)
{
    // A server's journal may hold a centre's years: one statement there
    // rather than one per task across the network.
    if (!dialect::isSqlite(db))
        return boardsToPictureIdsOnServer(db, error);
    QSqlQuery read(db);
    read.setForwardOnly(true);
    if (!read.exec(QStringLiteral(
            "SELECT task, tile, file, category, item, answer FROM board_pictures ORDER BY task, tile"))) {
        *error = read.lastError().text();
        return false;
    }
    PictureIds pictures(db);
    QSqlQuery update(db);
    update.prepare(QStringLiteral("UPDATE tasks SET board = ? WHERE id = ?"));
    QString task;
    QList<BoardTile> tiles;
    const auto writeBoard = [&] {
        if (task.isEmpty() || execWith(update, {boardText(tiles), task}))
            return true;
        *error = update.lastError().text();
        return false;
    };
    while (read.next()) {
        if (read.value(0).toString() != task) {
            if (!writeBoard())
                return false;
            task = read.value(0).toString();
            tiles.clear();
        }
        const std::optional<qint64> id =
            pictures.idOf({read.value(2).toString(), read.value(3).toString(), read.value(4).toString()});
        if (!id) {
            *error = pictures.error();
            return false;
        }
        tiles.append({read.value(1).toInt(), *id, read.value(5).toInt() != 0});
    }
    if (read.lastError().isValid()) {
        *error = read.lastError().text();
        return false;
    }
    return writeBoard();
}

// Times are milliseconds since 1970 (UTC). Ids (see newId()) are made where the
// record is made, so that a child's journal moved to another computer
// matches what is there already.
bool boardsToPictureIdsOnServer(QSqlDatabase& db, QString* error)
{
    QSqlQuery query(db);
    // Each board lists its tiles up to the last one, an empty place for a
    // tile without a picture.
    const QString statements[] = {
        // The journal's statements are cut off after half a minute, so that a
        // hung server never holds a game; this one may take longer, once.
        QStringLiteral("SET LOCAL statement_timeout = 0"),
        QStringLiteral("INSERT INTO pictures (id, file, category, item)"
                       " SELECT ROW_NUMBER() OVER (ORDER BY file, category, item), file, category, item"
                       " FROM (SELECT DISTINCT file, category, item FROM board_pictures) AS named"),
        QStringLiteral("UPDATE tasks SET board = boards.board FROM ("
                       " SELECT places.task, string_agg(COALESCE(p.id::text || CASE WHEN b.answer <> 0 THEN '*'"
                       " ELSE '' END, ''), ',' ORDER BY places.tile) AS board"
                       " FROM (SELECT task, generate_series(1, MAX(tile)) AS tile FROM board_pictures GROUP BY task)"
                       " AS places"
                       " LEFT JOIN board_pictures b ON b.task = places.task AND b.tile = places.tile"
                       " LEFT JOIN pictures p ON p.file = b.file AND p.category = b.category AND p.item = b.item"
                       " GROUP BY places.task) AS boards WHERE boards.task = tasks.id"),
    };
    for (const QString& statement : statements) {
        if (!query.exec(statement)) {
            *error = query.lastError().text();
            return false;
        }
    }
    return true;
}

const QList<Step>& steps()
{
    static const QList<Step> all {
        {1,
         {
             QStringLiteral("CREATE TABLE journal_version (version INTEGER NOT NULL)"),
             QStringLiteral("CREATE TABLE children (id TEXT PRIMARY KEY, name TEXT NOT NULL, created BIGINT NOT NULL)"),
             QStringLiteral("CREATE TABLE plays (id TEXT PRIMARY KEY,"
                            " child TEXT NOT NULL REFERENCES children(id) ON DELETE CASCADE,"
                            " game INTEGER NOT NULL, folder TEXT NOT NULL, started BIGINT NOT NULL,"
                            " ended BIGINT, verdict TEXT, seconds INTEGER)"),
             QStringLiteral("CREATE INDEX plays_by_child ON plays (child, game, started)"),
             // A task's figures (see task_figures.h) are kept with it.
             QStringLiteral("CREATE TABLE tasks (id TEXT PRIMARY KEY,"
                            " play TEXT NOT NULL REFERENCES plays(id) ON DELETE CASCADE,"
                            " number INTEGER NOT NULL, shown BIGINT NOT NULL, answer_tile INTEGER NOT NULL,"
                            " choices INTEGER NOT NULL, wrong INTEGER NOT NULL, first_right INTEGER NOT NULL,"
                            " ms_to_right BIGINT)"),
             QStringLiteral("CREATE INDEX tasks_by_play ON tasks (play, number)"),
             QStringLiteral("CREATE TABLE board_pictures ("
                            " task TEXT NOT NULL REFERENCES tasks(id) ON DELETE CASCADE,"
                            " tile INTEGER NOT NULL, file TEXT NOT NULL, category TEXT NOT NULL,"
                            " item TEXT NOT NULL, answer INTEGER NOT NULL, PRIMARY KEY (task, tile)) {clustered}"),
             QStringLiteral("CREATE TABLE choices ("
                            " task TEXT NOT NULL REFERENCES tasks(id) ON DELETE CASCADE,"
                            " seq INTEGER NOT NULL, tile INTEGER NOT NULL, is_right INTEGER NOT NULL,"
                            " ms BIGINT NOT NULL, input TEXT NOT NULL, PRIMARY KEY (task, seq)) {clustered}"),
         }},
        // What this computer recorded and a centre's server has not taken
        // yet: a play (kind 1, sent again when it ends) or a task (kind 2).
        // `mark` grows with every change, so that an entry changed while it
        // was being sent stays for the next send.
        {2,
         {
             QStringLiteral("CREATE TABLE outbox (id TEXT PRIMARY KEY, kind INTEGER NOT NULL, mark TEXT NOT NULL)"),
             QStringLiteral("CREATE TABLE pictures (id BIGINT PRIMARY KEY, file TEXT NOT NULL, category TEXT NOT NULL,"
                            " item TEXT NOT NULL)"),
             QStringLiteral("CREATE UNIQUE INDEX pictures_by_names ON pictures (file, category, item)"),
             QStringLiteral("ALTER TABLE tasks ADD COLUMN board TEXT NOT NULL DEFAULT ''"),
         },
         &boardsToPictureIds,
         {
             QStringLiteral("DROP TABLE board_pictures"),
         }},
        // A child's own settings: the few Game.ini keys that belong to a
        // child rather than to a game folder, each with its value as text.
        {3,
         {
             QStringLiteral("CREATE TABLE child_settings ("
                            " child TEXT NOT NULL REFERENCES children(id) ON DELETE CASCADE,"
                            " setting TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (child, setting))"),
         }},
    };
    return all;
}

bool migrate(QSqlDatabase& db, int from, QString* error)
{
    if (const QSqlError begun = dialect::beginWrite(db); begun.isValid()) {
        *error = begun.text();
        return false;
    }
    QSqlQuery query(db);
    auto run = [&](const QString& statement) {
        if (query.exec(statement))
            return true;
        *error = query.lastError().text();
        return false;
    };
    bool ok = true;
    for (const Step& step : steps()) {
        if (step.version <= from)
            continue;
        for (const QString& statement : step.statements)
            ok = ok && run(QString(statement).replace(QLatin1String("{clustered}"), dialect::clusteredTable(db)));
        if (ok && step.convert)
            ok = step.convert(db, error);
        for (const QString& statement : step.after)
            ok = ok && run(statement);
    }
    ok = ok && run(QStringLiteral("DELETE FROM journal_version")) &&
        run(QStringLiteral("INSERT INTO journal_version (version) VALUES (%1)").arg(currentVersion()));
    if (ok && db.commit())
        return true;
    if (ok)
        *error = db.lastError().text();
    db.rollback();
    return false;
}

} // namespace

int currentVersion()
{
    return steps().last().version;
}

int readVersion(QSqlDatabase& db, QString* error)
{
    QSqlQuery query(db);
    // Asking for the table is the one question both databases answer alike.
    if (!db.tables().contains(QStringLiteral("journal_version"))) {
        if (db.lastError().isValid()) {
            *error = db.lastError().text();
            return -1;
        }
        return 0;
    }
    if (!query.exec(QStringLiteral("SELECT MAX(version) FROM journal_version")) || !query.next()) {
        *error = query.lastError().text();
        return -1;
    }
    return query.value(0).toInt();
}

QString prepare(QSqlDatabase& db)
{
    if (const QString foreign = dialect::checkOwnFile(db); !foreign.isEmpty())
        return foreign;
    QString error;
    const int version = readVersion(db, &error);
    if (version < 0)
        return error;
    if (version > currentVersion())
        return JournalText::tr("it was written by a newer version of the program (journal version %1, this "
                               "program knows up to %2); it was left as it is")
            .arg(version)
            .arg(currentVersion());
    if (const QString problem = dialect::applyWriteSettings(db); !problem.isEmpty())
        return problem;
    if (version == currentVersion())
        return {};
    if (migrate(db, version, &error))
        return {};
    // Another program may have made the journal at the same moment.
    QString again;
    if (readVersion(db, &again) == currentVersion())
        return {};
    return error;
}

} // namespace journal::schema
