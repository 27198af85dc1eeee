/*
 * Runs SQLite's own consistency check over one journal file, on a connection made for that call
 * alone, and turns the rows it yields into a verdict and a text.
 */
#include "journal/journal_check.h"

#include "journal/journal_database.h"
#include "journal/journal_text.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace journal {

JournalCheck checkJournalFile(const QString& file)
{
    JournalCheck check;
    // Opening a missing path would make an empty database there, and an empty database passes the
    // check.
    if (!QFileInfo(file).isFile()) {
        check.finding = JournalText::tr("%1 is not a file").arg(QDir::toNativeSeparators(file));
        return check;
    }
    const QString name = QStringLiteral("picture-games-journal-check-%1").arg(newId());
    {
        // The block ends before removeDatabase, which needs every QSqlDatabase and QSqlQuery on
        // the connection gone.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        // The check only reads; it opens the file as the games do, so that
        // the write-ahead log beside it is read too.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        QSqlQuery query(db);
        if (!db.open()) {
            check.finding = db.lastError().text();
        } else if (!query.exec(QStringLiteral("PRAGMA quick_check(20)"))) {
            check.finding = query.lastError().text();
        } else {
            QStringList findings;
            while (query.next())
                findings.append(query.value(0).toString());
            // A sound file yields the single row "ok", any other up to 20 rows of problems; no row
            // at all means reading failed.
            check.sound = findings == QStringList {QStringLiteral("ok")};
            if (!check.sound)
                check.finding = findings.isEmpty() ? query.lastError().text() : findings.join(u'\n');
        }
    }
    QSqlDatabase::removeDatabase(name);
    return check;
}

} // namespace journal
