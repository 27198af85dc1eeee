/*
 * Lays out a playable catalogue in a folder: a Game.ini with the settings, button pictures and
 * categories, and one photo file per item. The ini text is built up in memory while the item files
 * are put in place, then written in one go. Buttons and background are referred to in the demo
 * folder, not copied. Source photos are handed out in turn and start over when there are fewer of
 * them than items.
 */
#include "support/photo_catalogue.h"

#include "support/camera_photos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <unistd.h>

namespace bench {

namespace {

const char* const kButtonKeys[][2] = {
    {"Game1Button", "Game1"}, {"Game2Button", "Game2"}, {"Game3Button", "Game3"},   {"Game4Button", "Game4"},
    {"CloseButton", "Close"}, {"BackButton", "Back"},   {"ChangeButton", "Change"}, {"YesButton", "Yes"},
    {"NoButton", "No"},       {"OkButton", "Ok"},
};

// A hard link costs no copying and shares the source's data, so pages cached for the source serve
// the item too. It also means that writing into an item's file in place would change the source
// photo.
void linkOrCopy(const QString& from, const QString& to)
{
    // Neither link nor QFile::copy replaces an existing file, so a leftover from an earlier
    // catalogue has to go first.
    QFile::remove(to);
    // Linking fails across file systems, for instance when the temporary folder is on another
    // mount; then the photo is copied.
    if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        QFile::copy(from, to);
}

} // namespace

QString demoFolder()
{
    // Relative to the executable, not the working directory, so the application object must exist
    // before this is called.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../demo");
}

QString photoFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../bench-photos");
}

PhotoCatalogue writePhotoCatalogue(const QString& folder, const QString& demo, const QString& photos, int categories,
                                   int items, int distinctPhotos, int repeat)
{
    return writePhotoCatalogue(folder, demo, cameraPhotos(photos, distinctPhotos), categories, items, repeat);
}

PhotoCatalogue writePhotoCatalogue(const QString& folder, const QString& demo, const QStringList& sources,
                                   int categories, int items, int repeat)
{
    PhotoCatalogue catalogue;
    catalogue.folder = folder;
    catalogue.iniPath = QDir(folder).filePath(QStringLiteral("Game.ini"));
    const QString buttons = QDir(demo).filePath(QStringLiteral("Pictures/Buttons"));

    QString text;
    QTextStream ini(&text);
    ini << "[Main]\r\n";
    ini << "BackGroundPicture=" << QDir(demo).filePath(QStringLiteral("Pictures/Background.jpg")) << "\r\n";
    for (const auto& [key, file] : kButtonKeys) {
        // Three entries for each button: Game1Button, Game1ButtonOver and Game1ButtonPress name
        // Game1.bmp, Game1Over.bmp and Game1Press.bmp.
        for (const char* look : {"", "Over", "Press"})
            ini << key << look << '=' << buttons << '/' << file << look << ".bmp\r\n";
    }
    ini << "TextFont=Comic Sans MS\r\nTextSize=26\r\nTextColor=$00603010\r\n";
    ini << "Result1=Great\r\nResult2=Good\r\nResult3=Again\r\n";
    ini << "CategoryCount=" << categories << "\r\n";
    for (int game = 1; game <= 4; ++game)
        ini << "[Game" << game << "]\r\nInfo=Game " << game << "\r\nRepeat=" << repeat
            << "\r\nTime1=30\r\nTime2=60\r\n";
    ini << "[Category]\r\n";
    for (int category = 1; category <= categories; ++category)
        ini << "Category" << category << "ItemsCount=" << items << "\r\n";
    // Counts on across categories: with 5 items in each, the first item of category 2 takes
    // sources[5]. With 8 such categories and 40 sources each photo is used exactly once. The list
    // must not be empty, as the index is taken modulo its size.
    int next = 0;
    for (int category = 1; category <= categories; ++category) {
        ini << "[Category" << category << "]\r\n";
        for (int item = 1; item <= items; ++item) {
            const QString file = QDir(folder).filePath(QStringLiteral("c%1i%2.jpg").arg(category).arg(item));
            linkOrCopy(sources[next++ % sources.size()], file);
            catalogue.itemFiles << file;
            ini << "Item" << item << "File=" << file << "\r\nItem" << item << "Name=Item " << item << "\r\n";
        }
    }
    ini.flush();
    QFile out(catalogue.iniPath);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(text.toLatin1());
    return catalogue;
}

} // namespace bench
