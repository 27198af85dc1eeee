/*
 * Finds the game program beside the running editor and starts it on a game folder as a detached
 * process, so the editor never waits for it. Both ways of starting go through one helper, which
 * looks the program up again each time, makes the game folder the working directory and returns a
 * translated reason, or an empty text on success.
 */
#include "game_launcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace editor {

QString gameExecutable()
{
    const QDir here(QCoreApplication::applicationDirPath());
    // Installed: bin/picture-games. Build tree: build/tools/editor/ beside build/demo/.
    for (const QString& candidate :
         {here.filePath(QStringLiteral("picture-games")), here.filePath(QStringLiteral("../../demo/picture-games"))}) {
        const QFileInfo file(candidate);
        // The file test matters too: on Unix a folder with its search bit set also counts as
        // executable.
        if (file.isFile() && file.isExecutable())
            return file.canonicalFilePath();
    }
    return {};
}

namespace {

// Each argument goes to the game as it is, never through a shell.
QString start(const QStringList& arguments, const QString& folder, const QProcessEnvironment& environment)
{
    const QString game = gameExecutable();
    if (game.isEmpty())
        return QCoreApplication::translate("editor", "The game program picture-games was not found beside the editor.");
    QProcess process;
    process.setProgram(game);
    process.setArguments(arguments);
    process.setWorkingDirectory(folder);
    process.setProcessEnvironment(environment);
    // Detached, the game outlives this local QProcess; only a failure to launch is reported, not a
    // later crash.
    if (!process.startDetached())
        return QCoreApplication::translate("editor", "The game could not be started.");
    return {};
}

} // namespace

QString startGame(const QString& folder)
{
    return start({folder}, folder, QProcessEnvironment::systemEnvironment());
}

QStringList gameArgumentsForChild(const QString& folder, const QString& child)
{
    return {QStringLiteral("--child"), child, folder};
}

QString startGameForChild(const QString& folder, const QString& child, const QProcessEnvironment& environment)
{
    return start(gameArgumentsForChild(folder, child), folder, environment);
}

} // namespace editor
