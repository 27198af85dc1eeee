// picture-games-editor [FOLDER]: edits the pictures, settings and skin of a
// game folder; without one it shows the start page.

#include "editor_window.h"

#include "platform/skin_fonts.h"
#include "platform/translations.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("picture-games-editor"));
    QApplication::setOrganizationName(QStringLiteral("picture-games"));

    // Russian when the environment asks for it, English otherwise.
    const platform::Translations translations;

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QApplication::translate("main", "Makes and changes the pictures, texts and look of a picture game."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("FOLDER"),
                                 QApplication::translate("main", "The game folder to open (optional)."),
                                 QStringLiteral("[FOLDER]"));
    const QCommandLineOption children(QStringLiteral("children"),
                                      QApplication::translate("main", "Opens the children and their results."));
    parser.addOption(children);
    // Prints the help or the fault in the command line and ends the program.
    parser.process(app);
    if (parser.positionalArguments().size() > 1) {
        parser.showHelp(2);
    }

    // The font the settings say the game will show is the one it really draws with.
    platform::substituteSkinFonts();

    editor::EditorWindow window;
    if (!parser.positionalArguments().isEmpty())
        window.openFolder(parser.positionalArguments().first());
    // The desktop's "Children and results" opens that window alone; closing
    // it ends the editor.
    if (parser.isSet(children)) {
        if (!parser.positionalArguments().isEmpty())
            window.show();
        window.showChildrenResults();
    } else {
        window.show();
    }
    return QApplication::exec();
}
