// The program: one full-screen window of four picture games, skinned by a
// Game.ini: the one of the game folder named on the command line, or the one
// beside the executable. It writes nothing.

#include "app/game_arguments.h"
#include "app/t_main.h"
#include "platform/console_text.h"
#include "platform/desktop.h"
#include "platform/path_lookup.h"
#include "platform/skin_fonts.h"
#include "platform/translations.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdio>

namespace {

// Shown where a parent sees it, in a message box, and where a script sees it.
int refuse(const QString& message)
{
    platform::printText(stderr, message + QLatin1Char('\n'));
    QMessageBox::critical(nullptr, QStringLiteral("Игра"), message);
    return 2;
}

// The Game.ini of the game to play; an empty text after refusing a folder.
// A named folder becomes the current directory, since the relative picture
// paths of its Game.ini are taken from there.
QString gameIniToPlay(const QString& folder, QString& refusal)
{
    if (folder.isEmpty())
        return QApplication::applicationDirPath() + QStringLiteral("/Game.ini");
    const QFileInfo info(folder);
    if (!info.isDir()) {
        refusal = QApplication::translate("GameFolder", "The game folder %1 does not exist.")
                      .arg(QDir::toNativeSeparators(info.absoluteFilePath()));
        return {};
    }
    const QString ini = platform::fileInFolder(info.absoluteFilePath(), QStringLiteral("Game.ini"));
    if (!QFileInfo(ini).isFile()) {
        refusal = QApplication::translate("GameFolder", "The folder %1 holds no Game.ini, so it is not a game folder.")
                      .arg(QDir::toNativeSeparators(info.absoluteFilePath()));
        return {};
    }
    QDir::setCurrent(info.absoluteFilePath());
    return ini;
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The toolkit sees the program name alone, so none of its own options can
    // move or restyle the window.
    static int toolkitArgc = 1;
    // Before the window toolkit starts, so the usage prints without a display.
    if (parseGameArguments(arguments).help) {
        QCoreApplication core(toolkitArgc, argv);
        const platform::Translations translations;
        platform::printText(stdout, gameUsage());
        return 0;
    }
    QApplication application(toolkitArgc, argv);
    QApplication::setApplicationName(QStringLiteral("picture-games"));
    QApplication::setApplicationDisplayName(QStringLiteral("Игра"));
    const platform::Translations translations;

    // Read once the translations are installed, so a refusal is worded in the
    // user's language.
    const GameArguments parsed = parseGameArguments(arguments);
    if (!parsed.refusal.isEmpty())
        return refuse(parsed.refusal + QLatin1Char('\n') + gameUsage());
    QString refusal;
    const QString iniPath = gameIniToPlay(parsed.folder, refusal);
    if (iniPath.isEmpty())
        return refuse(refusal);

    platform::substituteSkinFonts();

    platform::QtClock clock;
    T_Main window({clock, iniPath, &platform::desktopSize, true});
    window.show();
    return application.exec();
}
