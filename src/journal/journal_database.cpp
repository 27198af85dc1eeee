#include "journal/journal_database.h"

#include "journal/journal_dialect.h"
#include "journal/journal_schema.h"
#include "journal/journal_text.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QUuid>
#include <atomic>

namespace journal {

namespace {

QString newConnectionName()
{
    static std::atomic<int> counter {0};
    return QStringLiteral("picture-games-journal-%1").arg(++counter);
}

} // namespace

Database::Database(const JournalLocation& location, int busyTimeoutMs, dialect::Patience patience)
    : location_(location), name_(newConnectionName())
{
    QString problem = dialect::open(location_, name_, &db_, busyTimeoutMs, patience);
    if (problem.isEmpty())
        problem = schema::prepare(db_);
    if (problem.isEmpty())
        return;
    error_ = JournalText::tr("The results journal %1 cannot be used: %2").arg(location_.describe(), problem);
    // The reason in the database's own code: a file's first page read again
    // tells damage from a lock; a server tells it with the failed connection.
    sqlError_ = db_.lastError();
    if (db_.isOpen() && dialect::isSqlite(db_)) {
        QSqlQuery probe(db_);
        if (!probe.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")))
            sqlError_ = probe.lastError();
    }
}

Database::~Database()
{
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
}

QString timeOrderedId(qint64 msSinceEpoch, quint64 randomA, quint64 randomB)
{
    // 48 bits of milliseconds, the version (7), 12 random bits, the variant
    // (binary 10) and 62 random bits.
    const quint64 high = (quint64(msSinceEpoch) << 16) | 0x7000 | (randomA & 0x0fff);
    const quint64 low = 0x8000000000000000ULL | (randomB & 0x3fffffffffffffffULL);
    const QUuid uuid(uint(high >> 32), ushort(high >> 16), ushort(high), uchar(low >> 56), uchar(low >> 48),
                     uchar(low >> 40), uchar(low >> 32), uchar(low >> 24), uchar(low >> 16), uchar(low >> 8),
                     uchar(low));
    return uuid.toString(QUuid::WithoutBraces);
}

QString newId()
{
    QRandomGenerator* random = QRandomGenerator::global();
    return timeOrderedId(QDateTime::currentMSecsSinceEpoch(), random->generate64(), random->generate64());
}

bool execWith(QSqlQuery& query, const QVariantList& values)
{
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values[i]);
    return query.exec();
}

QVariant storedTime(const QDateTime& time)
{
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
    if (value.isNull())
        return {};
    return QDateTime::fromMSecsSinceEpoch(value.toLongLong());
}

} // namespace journal
