// picture-games-open: asks for a game folder (one that holds a Game.ini) and
// plays it with the game beside this program, as "picture-games FOLDER" does.

#include "platform/path_lookup.h"
#include "platform/translations.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <unistd.h>

// Loops until the user cancels or picks a folder that holds Game.ini. A good choice ends the loop
// by turning this process into the game, so main does not return when the start succeeds.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Игра"));
    const platform::Translations translations;
    const QString game = QApplication::applicationDirPath() + QStringLiteral("/picture-games");

    QString start = QDir::homePath();
    for (;;) {
        const QString folder = QFileDialog::getExistingDirectory(
            nullptr, QApplication::translate("OpenFolder", "Open a game folder"), start);
        if (folder.isEmpty())
            return 0;
        // isFile() also turns away a directory that happens to be named Game.ini.
        if (QFileInfo(platform::fileInFolder(folder, QStringLiteral("Game.ini"))).isFile()) {
            // Both byte arrays are named variables because execv receives bare pointers into them,
            // which must stay valid until the call.
            const QByteArray program = QFile::encodeName(game);
            const QByteArray argument = QFile::encodeName(folder);
            // By convention the first entry is the program itself; the null pointer ends the list.
            char* const gameArguments[] = {const_cast<char*>(program.constData()),
                                           const_cast<char*>(argument.constData()), nullptr};
            ::execv(program.constData(), gameArguments);
            // execv returns only on failure, so reaching this line means the game did not start.
            QMessageBox::critical(nullptr, QStringLiteral("Игра"),
                                  QApplication::translate("OpenFolder", "The game could not be started: %1 is missing.")
                                      .arg(QDir::toNativeSeparators(game)));
            return 1;
        }
        QMessageBox::information(
            nullptr, QStringLiteral("Игра"),
            QApplication::translate("OpenFolder",
                                    "The folder %1 holds no Game.ini, so it is not a game folder. Choose the folder "
                                    "that holds Game.ini and Pictures.")
                .arg(QDir::toNativeSeparators(folder)));
        // The next dialog opens at the rejected folder, from where a nearby one is quick to reach.
        start = folder;
    }
}
