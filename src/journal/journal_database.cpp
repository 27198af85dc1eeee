/*
 * Opens and closes one named Qt SQL connection to the journal, and converts ids, times and
 * durations to and from their stored form. Times are kept as milliseconds since the epoch, so they
 * do not depend on a time zone.
 */
#include "journal/journal_database.h"

#include "journal/journal_dialect.h"
#include "journal/journal_schema.h"
#include "journal/journal_text.h"

#include <QDateTime>
#include <QUuid>
#include <atomic>

namespace journal {

namespace {

// Qt replaces a connection when its name is used again, so each call takes a new number; the
// atomic counter keeps this true across threads.
QString newConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("picture-games-journal-%1").arg(++counter);
}

} // namespace

// Does not report failure by throwing: the reason goes into error_, and isOpen() tests that it is
// empty. The tables are prepared only after a successful open.
Database::Database(const JournalLocation& location)
    : location_(location)
    , name_(newConnectionName())
{
    QString problem = dialect::open(location_, name_, &db_);
    if (problem.isEmpty())
        problem = schema::prepare(db_);
    if (!problem.isEmpty())
        error_ = JournalText::tr("The results journal %1 cannot be used: %2").arg(location_.describe(), problem);
}

Database::~Database()
{
    db_.close();
    // Qt requires that no handle to a connection is left when it is removed, so db_ is emptied
    // first.
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
}

QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

bool execWith(QSqlQuery& query, const QVariantList& values)
{
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values[i]);
    return query.exec();
}

QVariant storedTime(const QDateTime& time)
{
    // The NULL carries the integer type of the column's other values.
    if (!time.isValid())
        return QVariant(QMetaType::fromType<qlonglong>());
    return QVariant(qlonglong(time.toMSecsSinceEpoch()));
}

QVariant storedMs(std::optional<qint64> ms)
{
    return ms ? QVariant(qlonglong(*ms)) : QVariant(QMetaType::fromType<qlonglong>());
}

QDateTime timeFromStored(const QVariant& value)
{
    // Without this test a NULL would read as 0, which is a moment in 1970, not an absent time.
    if (value.isNull())
        return {};
    return QDateTime::fromMSecsSinceEpoch(value.toLongLong());
}

} // namespace journal
