// picture-games-editor [FOLDER]: edits the pictures, settings and skin of a
// game folder.

#include "editor_window.h"

#include "platform/skin_fonts.h"
#include "platform/translations.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("picture-games-editor"));

    // Russian when the environment asks for it, English otherwise.
    const platform::Translations translations;
    // The font the settings say the game will show is the one it really draws with.
    platform::substituteSkinFonts();

    editor::EditorWindow window;
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) window.openFolder(arguments.at(1));
    window.show();
    return QApplication::exec();
}
