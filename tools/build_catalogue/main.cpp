// picture-games-catalogue [--merge EXISTING/Game.ini | --skin FOLDER] [--fit] [--force] SOURCE_FOLDER OUTPUT_FOLDER
//
// Makes a picture catalogue for the game from a folder with one subfolder per
// category. Exit status: 0 written, 1 written with some pictures skipped,
// 2 nothing written.

#include "build_catalogue/builder_text.h"
#include "build_catalogue/catalogue_builder.h"
#include "build_catalogue/skin_copy.h"

#include "platform/console_text.h"
#include "platform/path_lookup.h"
#include "platform/pictures/picture_memory.h"
#include "platform/translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

// Serves both main's own complaints and, passed as the MessageSink, the progress lines of
// buildCatalogue. The newline is added here, so callers hand over the message without one.
void tellStderr(const QString& message)
{
    platform::printText(stderr, message + QLatin1Char('\n'));
}

// The caller picks the stream: stdout when help was asked for, stderr when the command line was
// wrong, so that an error never mixes with regular output.
void printUsage(FILE* stream)
{
    platform::printText(
        stream,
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
    platform::pictures::returnFreedPicturesToTheSystem();
    QCoreApplication application(argc, argv);
    // Kept as a named object so that it lives until main returns, through the usage text and the
    // whole build.
    const platform::Translations translations;
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList {QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption force(QStringLiteral("force"));
    const QCommandLineOption fit(QStringLiteral("fit"));
    const QCommandLineOption merge(QStringLiteral("merge"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption skin(QStringLiteral("skin"), QString(), QStringLiteral("FOLDER"));
    parser.addOptions({help, force, fit, merge, skin});
    // parse() only reports an error, where process() would end the program itself with status 1,
    // which here means pictures were skipped.
    if (!parser.parse(QCoreApplication::arguments())) {
        tellStderr(parser.errorText());
        printUsage(stderr);
        return 2;
    }
    // Comes before the folder count is checked, so that --help works without any folders.
    if (parser.isSet(help)) {
        printUsage(stdout);
        return 0;
    }
    const QStringList folders = parser.positionalArguments();
    // One skin at most, named once.
    const qsizetype skins = parser.values(merge).size() + parser.values(skin).size();
    // values() holds one entry per occurrence, so "--merge a --skin b" and "--skin a --skin b"
    // both count 2 and are refused.
    if (folders.size() != 2 || skins > 1) {
        printUsage(stderr);
        return 2;
    }

    build_catalogue::BuildOptions options;
    options.force = parser.isSet(force);
    options.fit = parser.isSet(fit);
    // A merge keeps the file as it was but for the catalogue.
    options.newGame = !parser.isSet(merge);
    QString skinGiven;
    if (parser.isSet(merge)) {
        // skinGiven remembers what the user typed, skinIni the file to use; the fallback below
        // looks only at the first.
        skinGiven = options.skinIni = parser.value(merge);
    } else if (parser.isSet(skin)) {
        skinGiven = parser.value(skin);
        // skinGiven stays the folder, so a lookup that finds nothing does not silently turn into
        // the default skin.
        options.skinIni = platform::fileInFolder(skinGiven, QStringLiteral("Game.ini"));
    }
    // True without either option, and also for an empty value such as --skin "".
    if (skinGiven.isEmpty()) {
        options.skinIni = build_catalogue::defaultSkinIni();
        // Not an error: the user is told and the build goes on with skinIni empty.
        if (options.skinIni.isEmpty())
            tellStderr(build_catalogue::BuilderText::tr("No skin found beside the program; Game.ini gets the catalogue "
                                                        "alone (add --skin FOLDER)."));
    }
    // Both indexes exist, as any count other than two has returned above.
    options.sourceFolder = folders[0];
    options.outputFolder = folders[1];
    // The summary's status is the exit status as it stands, 0, 1 or 2.
    return build_catalogue::buildCatalogue(options, tellStderr).status;
}
