// picture-games-check [--json] [PATH/TO/Game.ini]
// picture-games-check get SECTION KEY [PATH/TO/Game.ini]
//
// Reads a Game.ini as the game does and reports what the game would run into.
// Exit status: 0 no errors (warnings allowed), 1 errors, 2 the file cannot be
// read or the command line is wrong.

#include "checker_text.h"
#include "ini_checker.h"
#include "report_format.h"
#include "value_query.h"

#include "platform/translations.h"

#include <QDir>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

namespace {

void print(FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, bytes.size(), stream);
}

void printUsage(FILE* stream)
{
    print(stream, check_ini::CheckerText::tr(
                      "usage: picture-games-check [--json] [PATH/TO/Game.ini]\n"
                      "       picture-games-check get SECTION KEY [PATH/TO/Game.ini]\n"
                      "Checks a Game.ini (default ./Game.ini) as the game reads it. Relative picture\n"
                      "paths resolve against the current folder, as for the game started there.\n"
                      "Exit status: 0 no errors (warnings allowed), 1 errors, 2 file cannot be read.\n"));
}

int runGet(const QStringList& arguments)
{
    if (arguments.size() < 3 || arguments.size() > 4) {
        printUsage(stderr);
        return 2;
    }
    const QString path = arguments.size() == 4 ? arguments[3] : QStringLiteral("Game.ini");
    const check_ini::ValueQuery query = check_ini::queryValueInFile(path, arguments[1], arguments[2]);
    print(query.status == 2 ? stderr : stdout, query.output);
    return query.status;
}

int runCheck(const QStringList& arguments)
{
    bool json = false;
    QString path;
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--json")) {
            json = true;
        } else if (argument.startsWith(QLatin1Char('-')) || !path.isEmpty()) {
            printUsage(stderr);
            return 2;
        } else {
            path = argument;
        }
    }
    if (path.isEmpty()) path = QStringLiteral("Game.ini");

    const check_ini::FileCheck check = check_ini::checkGameIniFile(path, QDir::currentPath());
    if (json) {
        const QByteArray report = check_ini::jsonReport(path, check);
        std::fwrite(report.constData(), 1, report.size(), stdout);
    } else {
        print(check.readable ? stdout : stderr, check_ini::textReport(path, check));
    }
    return check_ini::exitStatus(check);
}

} // namespace

int main(int argc, char** argv)
{
    // The picture decoders draw metafiles with QPainter, which needs a GUI
    // application but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const platform::Translations translations;

    QStringList arguments = QGuiApplication::arguments();
    arguments.removeFirst();
    if (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h"))) {
        printUsage(stdout);
        return 0;
    }
    if (!arguments.isEmpty() && arguments.first() == QLatin1String("get")) return runGet(arguments);
    return runCheck(arguments);
}
