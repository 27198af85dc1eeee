#include "app/game_arguments.h"

#include <QCoreApplication>

namespace {

// Options the window toolkit reads from any program's command line. They
// would move, resize or restyle the window, which the game always places
// itself, so they are ignored; the platform can still be chosen through the
// environment (QT_QPA_PLATFORM).
const QStringList kToolkitOptionsWithValue = {
    QStringLiteral("platform"), QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
    QStringLiteral("plugin"), QStringLiteral("qwindowgeometry"), QStringLiteral("geometry"),
    QStringLiteral("qwindowtitle"), QStringLiteral("title"), QStringLiteral("qwindowicon"), QStringLiteral("icon"),
    QStringLiteral("style"), QStringLiteral("stylesheet"), QStringLiteral("session"), QStringLiteral("display"),
    QStringLiteral("name"), QStringLiteral("qmljsdebugger"),
};
const QStringList kToolkitFlags = {
    QStringLiteral("reverse"), QStringLiteral("nograb"), QStringLiteral("dograb"), QStringLiteral("sync"),
    QStringLiteral("widgetcount"), QStringLiteral("testability"),
};

// The option's name without its leading dashes and any "=value".
QString optionName(const QString& argument)
{
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    return name.section(QLatin1Char('='), 0, 0);
}

} // namespace

GameArguments parseGameArguments(const QStringList& arguments)
{
    GameArguments parsed;
    QStringList folders;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            parsed.help = true;
            continue;
        }
        if (!argument.startsWith(QLatin1Char('-'))) {
            folders << argument;
            continue;
        }
        const QString name = optionName(argument);
        if (kToolkitFlags.contains(name) || (kToolkitOptionsWithValue.contains(name) && argument.contains(QLatin1Char('=')))) {
            parsed.setAside << argument;
        } else if (kToolkitOptionsWithValue.contains(name) && i + 1 < arguments.size()) {
            parsed.setAside << argument << arguments[++i];
        } else {
            parsed.refusal = QCoreApplication::translate("GameArguments", "Unknown option %1.").arg(argument);
            return parsed;
        }
    }
    if (folders.size() > 1) {
        parsed.refusal = QCoreApplication::translate("GameArguments", "Only one game folder can be played at a time.");
        return parsed;
    }
    if (!folders.isEmpty()) {
        parsed.folder = folders.first();
        if (parsed.folder.isEmpty())
            parsed.refusal = QCoreApplication::translate("GameArguments", "The game folder named is empty.");
    }
    return parsed;
}

QString gameUsage()
{
    return QCoreApplication::translate("GameArguments",
                                       "usage: picture-games [FOLDER]\n"
                                       "Plays the game of FOLDER, a folder that holds a Game.ini: its pictures are\n"
                                       "looked for from that folder. Without FOLDER, the game beside the program.\n");
}
