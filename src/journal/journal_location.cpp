#include "journal/journal_location.h"

#include <QDir>
#include <QStandardPaths>
#include <QUrlQuery>

namespace journal {

namespace {

bool namesServer(const QString& value)
{
    return value.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
        value.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

} // namespace

QString JournalLocation::describe() const
{
    if (!isServer())
        return QDir::toNativeSeparators(sqliteFile);
    // The password, if one was written into the address, stays out of every
    // message and log line: left out before the @, masked as ?password=***.
    QUrl shown = server.adjusted(QUrl::RemovePassword);
    QUrlQuery query(shown);
    if (query.hasQueryItem(QStringLiteral("password"))) {
        query.removeAllQueryItems(QStringLiteral("password"));
        query.addQueryItem(QStringLiteral("password"), QStringLiteral("***"));
        shown.setQuery(query);
    }
    return shown.toString();
}

JournalLocation journalLocationFromText(const QString& text)
{
    JournalLocation location;
    if (namesServer(text))
        location.server = QUrl(text, QUrl::StrictMode);
    else
        location.sqliteFile = text;
    return location;
}

QString defaultJournalFile()
{
    // The game's own data folder (its application name is picture-games), so
    // the editor and the journal command, whose names differ, find the same
    // file.
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return dataHome + QStringLiteral("/picture-games/journal.sqlite");
}

JournalLocation journalLocationFromEnvironment()
{
    const QString named = qEnvironmentVariable("PICTURE_GAMES_JOURNAL");
    if (!named.isEmpty())
        return journalLocationFromText(named);
    JournalLocation location;
    location.sqliteFile = defaultJournalFile();
    return location;
}

} // namespace journal
