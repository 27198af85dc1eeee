// A child's own settings, kept with the child: read by the game when it
// starts for the child, changed in the adults' view and by the journal
// command.

#include "journal/journal_reader.h"
#include "journal/journal_reader_connection.h"
#include "journal/journal_text.h"

namespace journal {

QMap<QString, QString> JournalReader::childSettings(const QString& childId)
{
    QMap<QString, QString> settings;
    if (!isOpen())
        return settings;
    QSqlQuery query(connection_->database.db());
    query.prepare(QStringLiteral("SELECT setting, value FROM child_settings WHERE child = ?"));
    if (!execWith(query, {childId})) {
        connection_->fail(query);
        return settings;
    }
    while (query.next())
        settings.insert(query.value(0).toString(), query.value(1).toString());
    return settings;
}

bool JournalReader::setChildSetting(const QString& childId, const QString& setting, const QString& value)
{
    if (!isOpen())
        return false;
    QSqlDatabase& db = connection_->database.db();
    // One statement both databases know: the old value goes, the new one comes,
    // in one transaction, so a reader never sees the child without it.
    if (!db.transaction())
        return connection_->fail(db.lastError().text());
    QSqlQuery query(db);
    query.prepare(QStringLiteral("DELETE FROM child_settings WHERE child = ? AND setting = ?"));
    bool ok = execWith(query, {childId, setting});
    if (ok) {
        query.prepare(QStringLiteral("INSERT INTO child_settings (child, setting, value)"
                                     " SELECT id, ?, ? FROM children WHERE id = ?"));
        ok = execWith(query, {setting, value, childId}) && query.numRowsAffected() == 1;
    }
    if (!ok) {
        const QString reason =
            query.lastError().isValid() ? query.lastError().text() : JournalText::tr("There is no such child.");
        query.finish();
        db.rollback();
        return connection_->fail(reason);
    }
    query.finish();
    if (!db.commit()) {
        const QString reason = db.lastError().text();
        db.rollback();
        return connection_->fail(reason);
    }
    return true;
}

bool JournalReader::unsetChildSetting(const QString& childId, const QString& setting)
{
    if (!isOpen())
        return false;
    QSqlQuery query(connection_->database.db());
    query.prepare(QStringLiteral("DELETE FROM child_settings WHERE child = ? AND setting = ?"));
    if (!execWith(query, {childId, setting}))
        return connection_->fail(query);
    return true;
}

QMap<QString, QString> JournalReader::childSettingsByName(const QString& name)
{
    if (!isOpen())
        return {};
    QSqlQuery query(connection_->database.db());
    query.prepare(QStringLiteral("SELECT id FROM children WHERE name = ? ORDER BY created, id"));
    if (!execWith(query, {name})) {
        connection_->fail(query);
        return {};
    }
    if (!query.next())
        return {};
    return childSettings(query.value(0).toString());
}

} // namespace journal
