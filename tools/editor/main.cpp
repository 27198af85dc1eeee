// picture-games-editor [FOLDER]: edits the pictures, settings and skin of a
// game folder.

#include "editor_window.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("picture-games-editor"));

    // Russian when the system speaks Russian; the texts are English otherwise.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    QTranslator ownTexts;
    if (ownTexts.load(QLocale(), QStringLiteral("picture-games"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QApplication::installTranslator(&ownTexts);

    editor::EditorWindow window;
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) window.openFolder(arguments.at(1));
    window.show();
    return QApplication::exec();
}
