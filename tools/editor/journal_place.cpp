/*
 * Decides which journal the editor reads and hands the same choice to a game it starts. The server
 * address is kept in the settings under one key, and journalServerProblem is the test it must pass
 * to be used. Without a usable address the location comes from the environment.
 */
#include "journal_place.h"

#include <QCoreApplication>
#include <QSettings>
#include <QUrl>

namespace editor {
namespace {

const QString kServerKey = QStringLiteral("journal/server");

} // namespace

QString storedJournalServer()
{
    return QSettings().value(kServerKey).toString();
}

void storeJournalServer(const QString& address)
{
    QSettings settings;
    if (address.trimmed().isEmpty())
        settings.remove(kServerKey);
    else
        settings.setValue(kServerKey, address.trimmed());
}

journal::JournalLocation editorJournalLocation()
{
    const QString server = storedJournalServer();
    // The stored text is checked again on reading, since storeJournalServer does not check it; an
    // address that fails is passed over without a message.
    if (!server.isEmpty() && journalServerProblem(server).isEmpty()) {
        journal::JournalLocation location;
        location.server = QUrl(server);
        return location;
    }
    return journal::journalLocationFromEnvironment();
}

QString journalServerProblem(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const auto say = [](const char* text) { return QCoreApplication::translate("JournalPlace", text); };
    if (!url.isValid() || (url.scheme() != QLatin1String("postgresql") && url.scheme() != QLatin1String("postgres")))
        return say(QT_TRANSLATE_NOOP("JournalPlace", "Write the server as postgresql://USER@HOST/DATABASE."));
    if (!url.password().isEmpty())
        return say(QT_TRANSLATE_NOOP("JournalPlace", "Leave the password out: it is read from ~/.pgpass on this computer."));
    if (url.userName().isEmpty() || url.host().isEmpty())
        return say(QT_TRANSLATE_NOOP("JournalPlace", "The address needs a user and a server: postgresql://USER@HOST/DATABASE."));
    // The path includes its leading slash: "/games" passes, while "/" has no name and "/a/b" has a
    // second slash.
    if (url.path().size() < 2 || url.path().indexOf(QLatin1Char('/'), 1) >= 0)
        return say(QT_TRANSLATE_NOOP("JournalPlace", "The address needs the name of the database after the server: postgresql://USER@HOST/DATABASE."));
    return {};
}

QProcessEnvironment gameEnvironment(const journal::JournalLocation& location)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // For a location that is not a server, the variable stays as the editor inherited it.
    if (location.isServer())
        environment.insert(QStringLiteral("PICTURE_GAMES_JOURNAL"),
                           location.server.toString(QUrl::RemovePassword | QUrl::FullyEncoded));
    return environment;
}

} // namespace editor
