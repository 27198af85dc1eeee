// picture-games-editor [FOLDER]: edits the pictures, settings and skin of a
// game folder; without one it shows the start page.

#include "editor_window.h"

#include "platform/console_text.h"
#include "platform/pictures/picture_memory.h"
#include "platform/skin_fonts.h"
#include "platform/translations.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char** argv)
{
    platform::pictures::returnFreedPicturesToTheSystem();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("picture-games-editor"));
    QApplication::setOrganizationName(QStringLiteral("picture-games"));

    // Russian when the environment asks for it, English otherwise.
    const platform::Translations translations;

    // The usage is the editor's own text, so that all of it is in the user's
    // language: Qt's built-in help texts come untranslated on most systems.
    const QString usage = QApplication::translate("main",
                                                  "usage: picture-games-editor [--children] [FOLDER]\n"
                                                  "Makes and changes the pictures, texts and look of a picture game.\n"
                                                  "\n"
                                                  "  FOLDER      the game folder to open (optional)\n"
                                                  "  --children  opens the children and their results\n"
                                                  "  -h, --help  prints this text\n");
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList {QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption children(QStringLiteral("children"));
    parser.addOption(help);
    parser.addOption(children);
    if (!parser.parse(QApplication::arguments()) || parser.positionalArguments().size() > 1) {
        const QString fault = parser.errorText().isEmpty()
            ? QApplication::translate("main", "Only one game folder can be opened at a time.")
            : QApplication::translate("main", "Unknown option %1.")
                  .arg(parser.unknownOptionNames().value(0).prepend(QStringLiteral("--")));
        platform::printText(stderr, fault + u'\n' + usage);
        return 1;
    }
    if (parser.isSet(help)) {
        platform::printText(stdout, usage);
        return 0;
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
