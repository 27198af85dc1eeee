// make-demo <output-folder>: draws the demo skin and picture catalogue and
// writes the Game.ini that describes them. Game.ini is written last, so its
// presence means the folder is complete.

#include "answer_sounds.h"
#include "background_painter.h"
#include "button_looks.h"
#include "catalogue_writer.h"
#include "game_texts.h"
#include "generation_error.h"
#include "ini_document.h"
#include "picture_catalogue.h"
#include "picture_files.h"

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

namespace {

using namespace make_demo;

void writeGameIni(const QString& demoFolder, const IniDocument& ini)
{
    // QSaveFile collects the bytes in a temporary file and puts it in place of Game.ini only on
    // commit, so a failed write leaves an earlier Game.ini as it was.
    QSaveFile file(demoFolder + QStringLiteral("/Game.ini"));
    if (!file.open(QIODevice::WriteOnly) || file.write(ini.toCp1251()) < 0 || !file.commit())
        throw GenerationError(QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString()));
}

void generateDemo(const QString& demoFolder)
{
    // mkpath also creates missing parent folders and succeeds when the folder already exists, so a
    // second run into it is fine.
    if (!QDir().mkpath(demoFolder))
        throw GenerationError(QStringLiteral("cannot create %1").arg(demoFolder));

    IniDocument ini;
    // Keys go into the section begun last. writeGameSections ends with Game4 current, so anything
    // meant for [Main] has to be set before that call.
    ini.beginSection(QStringLiteral("Main"));

    const QImage background = paintBackground();
    // Kept relative with forward slashes: the demo folder is put in front for saving, while
    // Game.ini gets Pictures\Background.jpg.
    const QString backgroundPath = QStringLiteral("Pictures/Background.jpg");
    savePicture(background, demoFolder + QLatin1Char('/') + backgroundPath, PictureFormat::Jpeg);
    ini.setValue(QStringLiteral("BackGroundPicture"), windowsPath(backgroundPath));

    writeButtonLooks(background, demoFolder, ini);
    writeScreenTexts(ini, int(pictureCatalogue().size()));
    writeAnswerSounds(demoFolder, ini);
    writeGameSections(ini);
    writeCatalogue(demoFolder, ini);
    writeGameIni(demoFolder, ini);
}

} // namespace

int main(int argc, char* argv[])
{
    // Drawing needs no display; the build runs this on machines without one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The constructor picks the platform plugin, so QT_QPA_PLATFORM must be set by now.
    QGuiApplication app(argc, argv);

    QTextStream err(stderr);
    const QStringList arguments = app.arguments();
    // The program name counts as the first argument, so 2 means exactly one folder.
    if (arguments.size() != 2) {
        err << "usage: make-demo <output-folder>\n";
        return 2;
    }
    try {
        generateDemo(arguments.at(1));
    } catch (const GenerationError& error) {
        err << "make-demo: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
