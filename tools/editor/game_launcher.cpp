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
        if (file.isFile() && file.isExecutable())
            return file.canonicalFilePath();
    }
    return {};
}

QString startGame(const QString& folder)
{
    const QString game = gameExecutable();
    if (game.isEmpty())
        return QCoreApplication::translate("editor", "The game program picture-games was not found beside the editor.");
    if (!QProcess::startDetached(game, {folder}, folder))
        return QCoreApplication::translate("editor", "The game could not be started.");
    return {};
}

} // namespace editor
