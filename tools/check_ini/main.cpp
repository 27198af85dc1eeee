// picture-games-check [--json] [FOLDER | FOLDER/Game.ini]
// picture-games-check get SECTION KEY [FOLDER | FOLDER/Game.ini]
//
// Reads a Game.ini as the game does and reports what the game would run into.
// Exit status: 0 no errors (warnings allowed), 1 errors, 2 the file cannot be
// read or the command line is wrong.

#include "check_ini/checker_text.h"
#include "check_ini/ini_checker.h"
#include "check_ini/report_format.h"
#include "check_ini/value_query.h"

#include "platform/console_text.h"
#include "platform/path_lookup.h"
#include "platform/pictures/picture_memory.h"
#include "platform/translations.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

namespace {

// The Game.ini named on the command line and the game folder it belongs to.
struct Target {
    QString iniPath;
    QString folder;
};

Target targetOf(const QString& argument)
{
    const QFileInfo named(argument.isEmpty() ? QStringLiteral(".") : argument);
    if (named.isDir())
        return {platform::fileInFolder(named.absoluteFilePath(), QStringLiteral("Game.ini")), named.absoluteFilePath()};
    return {argument, named.absolutePath()};
}

void printUsage(FILE* stream)
{
    platform::printText(stream,
                        check_ini::CheckerText::tr(
                            "usage: picture-games-check [--json] [FOLDER | FOLDER/Game.ini]\n"
                            "       picture-games-check get SECTION KEY [FOLDER | FOLDER/Game.ini]\n"
                            "Checks the Game.ini of a game folder (default: the current folder) as the game\n"
                            "started on that folder reads it: relative picture paths resolve against the folder.\n"
                            "Exit status: 0 no errors (warnings allowed), 1 errors, 2 file cannot be read.\n"));
}

int runGet(const QStringList& arguments)
{
    if (arguments.size() < 3 || arguments.size() > 4) {
        printUsage(stderr);
        return 2;
    }
    const Target target = targetOf(arguments.size() == 4 ? arguments[3] : QString());
    const check_ini::ValueQuery query = check_ini::queryValueInFile(target.iniPath, arguments[1], arguments[2]);
    platform::printText(query.status == 2 ? stderr : stdout, query.output);
    return query.status;
}

int runCheck(const QStringList& paths, bool json)
{
    if (paths.size() > 1) {
        printUsage(stderr);
        return 2;
    }
    QString path = paths.value(0);
    const Target target = targetOf(path);
    // Reported as the user named it, or as ./Game.ini by default.
    if (path.isEmpty())
        path = QDir::current().relativeFilePath(target.iniPath);
    const check_ini::FileCheck check = check_ini::checkGameIniFile(target.iniPath, target.folder);
    if (json) {
        const QByteArray report = check_ini::jsonReport(path, check);
        std::fwrite(report.constData(), 1, report.size(), stdout);
    } else {
        platform::printText(check.readable ? stdout : stderr, check_ini::textReport(path, check));
    }
    return check_ini::exitStatus(check);
}

} // namespace

int main(int argc, char** argv)
{
    platform::pictures::returnFreedPicturesToTheSystem();
    // The picture decoders draw metafiles with QPainter, which needs a GUI
    // application but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const platform::Translations translations;

    QCommandLineParser parser;
    const QCommandLineOption json(QStringLiteral("json"));
    const QCommandLineOption help(QStringList {QStringLiteral("h"), QStringLiteral("help")});
    parser.addOption(json);
    parser.addOption(help);
    if (!parser.parse(QGuiApplication::arguments())) {
        platform::printText(stderr, parser.errorText() + QLatin1Char('\n'));
        printUsage(stderr);
        return 2;
    }
    if (parser.isSet(help)) {
        printUsage(stdout);
        return 0;
    }
    const QStringList arguments = parser.positionalArguments();
    if (!arguments.isEmpty() && arguments.first() == QLatin1String("get")) {
        if (parser.isSet(json)) {
            printUsage(stderr);
            return 2;
        }
        return runGet(arguments);
    }
    return runCheck(arguments, parser.isSet(json));
}
