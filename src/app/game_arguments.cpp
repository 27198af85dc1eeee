#include "app/game_arguments.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

// Options the window toolkit reads from any program's command line. They
// would move, resize or restyle the window, which the game always places
// itself, so they are accepted and ignored; the platform can still be chosen
// through the environment (QT_QPA_PLATFORM).
const char* const kToolkitOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry", "qwindowtitle",
    "title",    "qwindowicon",        "icon",          "style",  "stylesheet",      "session",  "display",
    "name",     "qmljsdebugger",
};
const char* const kToolkitFlags[] = {"reverse", "nograb", "dograb", "sync", "widgetcount", "testability"};

// The installed launcher names the demo's folder here, so that the demo is
// played whenever the command line names no folder, whatever options it has.
const QString kDefaultFolder = QStringLiteral("default-folder");
const QString kChild = QStringLiteral("child");

void addHidden(QCommandLineParser& parser, const QString& name, const QString& valueName = {})
{
    QCommandLineOption option(name, QString(), valueName);
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
}

QString translated(const char* text)
{
    return QCoreApplication::translate("GameArguments", text);
}

// The option the parser stumbled on, as it was written: the first one of an
// unknown name, or else the last argument, an option that lacks its value.
QString refusedOption(const QCommandLineParser& parser, const QStringList& arguments)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty())
        return arguments.isEmpty() ? QString() : arguments.last();
    for (const QString& argument : arguments) {
        const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        if (argument.startsWith(QLatin1Char('-')) && name.section(QLatin1Char('='), 0, 0) == unknown.first())
            return argument;
    }
    return QLatin1Char('-') + unknown.first();
}

} // namespace

GameArguments parseGameArguments(const QStringList& arguments)
{
    QCommandLineParser parser;
    // The toolkit's options are written with one dash ("-geometry"), so one
    // dash starts a long option here too.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(QCommandLineOption(QStringList {QStringLiteral("h"), QStringLiteral("help")}));
    for (const char* name : kToolkitOptionsWithValue)
        addHidden(parser, QString::fromLatin1(name), QStringLiteral("value"));
    for (const char* name : kToolkitFlags)
        addHidden(parser, QString::fromLatin1(name));
    addHidden(parser, kDefaultFolder, QStringLiteral("folder"));
    parser.addOption(QCommandLineOption(kChild, QString(), QStringLiteral("name")));

    GameArguments parsed;
    // The parser takes the program name first.
    if (!parser.parse(QStringList {QStringLiteral("picture-games")} + arguments)) {
        parsed.refusal = translated("Unknown option %1.").arg(refusedOption(parser, arguments));
        return parsed;
    }
    parsed.help = parser.isSet(QStringLiteral("help"));
    if (parser.isSet(kChild)) {
        // Any name is taken as written; one without a letter to show is no name.
        parsed.child = parser.value(kChild);
        if (parsed.child.trimmed().isEmpty()) {
            parsed.refusal = QCoreApplication::translate("GameArguments", "The child's name is empty.");
            return parsed;
        }
    }
    const QStringList folders = parser.positionalArguments();
    if (folders.size() > 1) {
        parsed.refusal = translated("Only one game folder can be played at a time.");
        return parsed;
    }
    if (!folders.isEmpty()) {
        parsed.folder = folders.first();
        if (parsed.folder.isEmpty())
            parsed.refusal = translated("The game folder named is empty.");
    } else {
        parsed.folder = parser.value(kDefaultFolder);
    }
    return parsed;
}

QString unnamedChild()
{
    return QCoreApplication::translate("GameArguments", "Unnamed");
}

QString gameUsage()
{
    return QCoreApplication::translate("GameArguments",
                                       "usage: picture-games [--child NAME] [FOLDER]\n"
                                       "Plays the game of FOLDER, a folder that holds a Game.ini: its pictures are\n"
                                       "looked for from that folder. Without FOLDER, the game beside the program.\n"
                                       "\n"
                                       "  --child NAME  record the plays in the results journal under this child\n"
                                       "                (made on first use); without it, under \"%1\".\n")
        .arg(unnamedChild());
}
