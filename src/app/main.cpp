// The program: one full-screen window of four picture games, skinned by a
// Game.ini: the one of the game folder named on the command line, or the one
// beside the executable. It writes nothing but the results journal, where
// every play is recorded under the child named with --child.

#include "app/child_settings_read.h"
#include "app/game_arguments.h"
#include "app/game_ini_refusal.h"
#include "app/one_game_window.h"
#include "app/t_main.h"
#include "journal/journal_location.h"
#include "journal/journal_writer.h"
#include "platform/console_text.h"
#include "platform/desktop.h"
#include "platform/path_lookup.h"
#include "platform/pictures/picture_memory.h"
#include "platform/pictures/picture_service.h"
#include "platform/skin_fonts.h"
#include "platform/translations.h"

#include <QAbstractButton>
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

// What the folder named on the command line holds.
struct GameFolder {
    enum class Problem { None, Missing, HoldsNoGameIni };
    Problem problem = Problem::None;
    QString absolutePath;
    QString iniPath; // empty for the folder of the executable
};

// A named folder that holds a Game.ini becomes the current directory, since
// the relative picture paths of its Game.ini are taken from there.
GameFolder enterGameFolder(const QString& folder)
{
    GameFolder game;
    if (folder.isEmpty())
        return game;
    const QFileInfo info(folder);
    game.absolutePath = info.absoluteFilePath();
    if (!info.isDir()) {
        game.problem = GameFolder::Problem::Missing;
        return game;
    }
    game.iniPath = platform::fileInFolder(game.absolutePath, QStringLiteral("Game.ini"));
    // Something named Game.ini that is no ordinary file is told apart later,
    // with its reason.
    const QFileInfo ini(game.iniPath);
    if (!ini.exists() && !ini.isSymLink()) {
        game.problem = GameFolder::Problem::HoldsNoGameIni;
        return game;
    }
    QDir::setCurrent(game.absolutePath);
    return game;
}

// Worded once the translations are installed.
QString refusalOf(const GameFolder& game)
{
    const QString folder = QDir::toNativeSeparators(game.absolutePath);
    if (game.problem == GameFolder::Problem::Missing)
        return QApplication::translate("GameFolder", "The game folder %1 does not exist.").arg(folder);
    return QApplication::translate("GameFolder", "The folder %1 holds no Game.ini, so it is not a game folder.")
        .arg(folder);
}

// The game open is brought to the front; for another child or folder the
// adult is asked whether to end it, so that the new one takes its place.
OneGameWindow::Answer answerSecondStart(QWidget& window, const OneGameWindow::Start& mine,
                                        const OneGameWindow::Start& other)
{
    window.raise();
    window.activateWindow();
    // A request that names no child is not a game's: nothing is asked.
    if (other.child.trimmed().isEmpty() || (other.child == mine.child && other.folder == mine.folder))
        return OneGameWindow::Answer::BroughtToFront;
    const QString question = other.child == mine.child
        ? QApplication::translate("GameFolder", "The game of %1 is open for %2. End it and play %3 instead?")
              .arg(QDir::toNativeSeparators(mine.folder), mine.child, QDir::toNativeSeparators(other.folder))
        : QApplication::translate("GameFolder", "The game is open for %1. End %1's play and start it for %2?")
              .arg(mine.child, other.child);
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), question,
                    QMessageBox::Yes | QMessageBox::No, &window);
    box.button(QMessageBox::Yes)->setText(QApplication::translate("GameFolder", "End and start the new game"));
    box.button(QMessageBox::No)->setText(QApplication::translate("GameFolder", "Keep playing"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes)
        return OneGameWindow::Answer::FirstKept;
    // Closing records the play under way as left, as Back would.
    QMetaObject::invokeMethod(&window, &QWidget::close, Qt::QueuedConnection);
    return OneGameWindow::Answer::FirstEnded;
}

} // namespace

int main(int argc, char** argv)
{
    platform::pictures::returnFreedPicturesToTheSystem();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The toolkit sees the program name alone, so none of its own options can
    // move or restyle the window.
    static int toolkitArgc = 1;
    const GameArguments asked = parseGameArguments(arguments);
    // Before the window toolkit starts, so the usage prints without a display.
    if (asked.help) {
        QCoreApplication core(toolkitArgc, argv);
        const platform::Translations translations;
        platform::printText(stdout, gameUsage());
        return 0;
    }
    const GameFolder game = asked.refusal.isEmpty() ? enterGameFolder(asked.folder) : GameFolder {};

    QApplication application(toolkitArgc, argv);
    QApplication::setApplicationName(QStringLiteral("picture-games"));
    QApplication::setApplicationDisplayName(QStringLiteral("Игра"));
    const platform::Translations translations;

    // Read again once the translations are installed, so a refusal is worded
    // in the user's language.
    const GameArguments parsed = parseGameArguments(arguments);
    if (!parsed.refusal.isEmpty())
        return refuse(parsed.refusal + QLatin1Char('\n') + gameUsage());
    if (game.problem != GameFolder::Problem::None)
        return refuse(refusalOf(game));
    const QString iniPath =
        game.iniPath.isEmpty() ? QApplication::applicationDirPath() + QStringLiteral("/Game.ini") : game.iniPath;
    if (const QString refusal = gameIniRefusal(iniPath); !refusal.isEmpty())
        return refuse(refusal);

    // One game window at a time: a second start brings the first to the
    // front, or takes its place when the adult ends the first play.
    const QString gameFolder = QFileInfo(iniPath).absolutePath();
    const QString child = parsed.child.isEmpty() ? unnamedChild() : parsed.child;
    OneGameWindow oneWindow;
    QString leaving;
    if (!oneWindow.claim({child, gameFolder}, &leaving)) {
        platform::printText(stderr, leaving + QLatin1Char('\n'));
        return 0;
    }

    platform::substituteSkinFonts();

    platform::QtClock clock;
    // Large photos leave small copies in the user's cache, so the next start
    // shows them sooner.
    platform::PictureServiceOptions pictureOptions;
    pictureOptions.scaledCopiesFolder = platform::pictures::ScaledCopies::defaultFolder();
    platform::PictureService pictures(std::move(pictureOptions));
    // Opens on a thread of its own; a journal that cannot be written leaves
    // the plays unrecorded and says why in the log.
    const journal::JournalLocation journalLocation = journal::journalLocationFromEnvironment();
    journal::JournalWriter journal(journalLocation);
    // NOTE: read before the window shows, since scanning and speech start
    // with its first screen; a local journal answers at once, a server that
    // does not answer holds the start for a second at most.
    rules::ChildSettings childSettings;
    if (!parsed.child.isEmpty())
        childSettings = readChildSettings(journalLocation, child);
    T_Main window({clock, pictures, iniPath, &platform::desktopSize, true, &journal, child, childSettings, {}});
    oneWindow.onSecondStart = [&](const OneGameWindow::Start& other) {
        return answerSecondStart(window, {child, gameFolder}, other);
    };
    window.show();
    return application.exec();
}
