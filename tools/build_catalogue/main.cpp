// picture-games-catalogue [--merge EXISTING/Game.ini | --skin FOLDER] [--fit] [--force] SOURCE_FOLDER OUTPUT_FOLDER
//
// Makes a picture catalogue for the game from a folder with one subfolder per
// category. Exit status: 0 written, 1 written with some pictures skipped,
// 2 nothing written.

#include "builder_text.h"
#include "catalogue_builder.h"
#include "skin_copy.h"

#include "platform/console_text.h"
#include "platform/path_lookup.h"
#include "platform/translations.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

void tellStderr(const QString& message)
{
    platform::printText(stderr, message + QLatin1Char('\n'));
}

void printUsage(FILE* stream)
{
    platform::printText(stream,
          build_catalogue::BuilderText::tr(
              "usage: picture-games-catalogue [--merge EXISTING/Game.ini | --skin FOLDER] [--fit] [--force] "
              "SOURCE_FOLDER OUTPUT_FOLDER\n"
              "Writes OUTPUT_FOLDER/Game.ini and OUTPUT_FOLDER/Pictures from SOURCE_FOLDER, which holds one\n"
              "subfolder per category (sorted by name) of pictures (sorted by name; the item name is the\n"
              "file name without extension, underscores as spaces). Pictures become square JPEGs of at most\n"
              "1024 pixels, their middle cut out. The output carries a skin (background, buttons, texts), by default\n"
              "the demo installed with the game, so that picture-games OUTPUT_FOLDER plays it at once.\n"
              "  --merge FILE   copy FILE with its CategoryCount and Category sections replaced, and the\n"
              "                 pictures its [Main] keys name\n"
              "  --skin FOLDER  the same with FOLDER/Game.ini\n"
              "  --fit          keep pictures whole, their sides filled with the background's colour\n"
              "  --force        write into a non-empty OUTPUT_FOLDER, over existing files\n"
              "Exit status: 0 written, 1 written with pictures skipped, 2 nothing written.\n"));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const platform::Translations translations;
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();

    build_catalogue::BuildOptions options;
    QString skinGiven;
    bool merging = false;
    QStringList folders;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            printUsage(stdout);
            return 0;
        }
        if (argument == QLatin1String("--force")) {
            options.force = true;
        } else if (argument == QLatin1String("--fit")) {
            options.fit = true;
        } else if (argument == QLatin1String("--merge") && i + 1 < arguments.size() && skinGiven.isEmpty()) {
            skinGiven = options.skinIni = arguments[++i];
            merging = true;
        } else if (argument == QLatin1String("--skin") && i + 1 < arguments.size() && skinGiven.isEmpty()) {
            skinGiven = arguments[++i];
            options.skinIni = platform::fileInFolder(skinGiven, QStringLiteral("Game.ini"));
        } else if (argument.startsWith(QLatin1Char('-'))) {
            printUsage(stderr);
            return 2;
        } else {
            folders << argument;
        }
    }
    if (folders.size() != 2) {
        printUsage(stderr);
        return 2;
    }
    if (skinGiven.isEmpty()) {
        options.skinIni = build_catalogue::defaultSkinIni();
        if (options.skinIni.isEmpty())
            tellStderr(build_catalogue::BuilderText::tr("No skin found beside the program; Game.ini gets the catalogue "
                                                        "alone (add --skin FOLDER)."));
    }
    options.newGame = !merging;
    options.sourceFolder = folders[0];
    options.outputFolder = folders[1];
    return build_catalogue::buildCatalogue(options, tellStderr).status;
}
