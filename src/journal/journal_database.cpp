#include "journal/journal_database.h"

#include "journal/journal_dialect.h"
#include "journal/journal_schema.h"
#include "journal/journal_text.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QSqlQuery>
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
    // Qt requires that no handle to a connection is left when it is removed, so db_ is emptied
    // first.
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
}

QString timeOrderedId(qint64 msSinceEpoch, quint64 randomA, quint64 randomB)
{
    // 48 bits of milliseconds, then 12 and 62 random bits: 122 bits, written
    // as 25 digits of 5 bits each, the first one's top 3 bits zero. Digits
    // and small letters in their own order sort alike in every collation a
    // server may use, so text order is the order of the bits.
    static constexpr char digits[] = "0123456789abcdefghijklmnopqrstuv";
    constexpr int length = 25;
    using Bits = unsigned __int128;
    Bits bits = (Bits(quint64(msSinceEpoch) & 0xffffffffffffULL) << 74) | (Bits(randomA & 0x0fff) << 62) |
        Bits(randomB & 0x3fffffffffffffffULL);
    QString id(length, u'0');
    for (int at = length - 1; at >= 0; --at, bits >>= 5)
        id[at] = QLatin1Char(digits[int(bits & 31)]);
    return id;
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
