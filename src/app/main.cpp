// The program: one full-screen window of four picture games, skinned by the
// Game.ini beside the executable. It takes no arguments and writes nothing.

#include "app/t_main.h"
#include "platform/desktop.h"

#include <QApplication>
#include <QFont>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("picture-games"));
    QApplication::setApplicationDisplayName(QStringLiteral("Игра"));
    // Skins name the fonts of the system they were made on; Comfortaa is a
    // rounded face with Cyrillic letters, close in spirit to what they ask for.
    // A substitute is only tried when the named family is missing, and a
    // missing substitute falls back as if there were none, so there is no need
    // to ask the font database first: asking loads every installed font
    // before the first frame, for text that shows only later.
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comfortaa"));

    platform::QtClock clock;
    T_Main window({clock, QApplication::applicationDirPath() + QStringLiteral("/Game.ini"), &platform::desktopSize, true});
    window.show();
    return application.exec();
}
