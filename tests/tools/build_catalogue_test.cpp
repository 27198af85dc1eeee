// The catalogue builder on folder trees drawn by the tests: pictures of
// several formats become numbered JPEGs no larger than a tile needs, the
// Game.ini it writes reads back through the game's INI reader and the checker,
// --merge changes nothing but the catalogue, and the skin the output gets is
// copied into it so the folder plays on its own.

#include "build_catalogue/catalogue_builder.h"
#include "build_catalogue/catalogue_ini.h"
#include "build_catalogue/new_folder_keys.h"
#include "build_catalogue/skin_copy.h"
#include "check_ini/ini_checker.h"

#include "platform/cp1251.h"
#include "platform/ini_file.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using build_catalogue::BuildOptions;
using build_catalogue::BuildSummary;
using build_catalogue::CatalogueCategories;

// QImage's constructor leaves the pixels uninitialised, so the fill is what gives a test picture
// defined content.
QImage filled(int width, int height, Qt::GlobalColor colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// The transformation goes to the writer as orientation metadata and the pixels stay as stored,
// provided the format can carry it, as JPEG does; for others QImageWriter turns the pixels. A
// failed ASSERT leaves this helper but not its caller, which goes on with the file absent.
void save(const QImage& picture, const QString& path, const char* format,
          QImageIOHandler::Transformations transformation = QImageIOHandler::TransformationNone)
{
    QDir().mkpath(QFileInfo(path).path());
    QImageWriter writer(path, format);
    writer.setTransformation(transformation);
    ASSERT_TRUE(writer.write(picture)) << path.toStdString() << ": " << writer.errorString().toStdString();
}

// Replaces a file already at the path, since WriteOnly truncates, and makes the parent folders as
// needed.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A missing or unreadable file gives an empty array, the same as an empty file, so a comparison
// with real content fails in both cases.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Three categories of three usable pictures each, plus a damaged file and a
// name Windows-1251 cannot hold.
class SourceTree {
public:
    // Eleven files go in, four, three and four to a folder, and nine are usable. The two bad ones
    // stand between usable ones, which shows whether the numbers run on without a gap: Eagle, the
    // fourth file of Animals, must become item 3.
    SourceTree()
    {
        save(filled(2000, 1500, Qt::red), source(QStringLiteral("Animals/Big_dog.jpg")), "JPEG");
        save(filled(40, 30, Qt::green), source(QStringLiteral("Animals/Cat.png")), "PNG");
        writeBytes(source(QStringLiteral("Animals/Damaged.gif")), "GIF89a and then nothing");
        save(filled(30, 30, Qt::blue), source(QStringLiteral("Animals/Eagle.bmp")), "BMP");
        save(filled(20, 20, Qt::yellow), source(QStringLiteral("Fruit/Pear.bmp")), "BMP");
        // Stored 40 wide and 20 high, but to be shown turned a quarter: 20 wide, 40 high.
        save(filled(40, 20, Qt::magenta), source(QStringLiteral("Fruit/Plum_turned.jpg")), "JPEG",
             QImageIOHandler::TransformationRotate90);
        // Qt reads GIF but cannot write it: one green pixel, written out byte by byte.
        writeBytes(source(QStringLiteral("Fruit/Яблоко.gif")),
                   QByteArray::fromHex("4749463839610100010080000000ff00000000"
                                       "2c00000000010001000002024401003b"));
        save(filled(10, 10, Qt::cyan), source(QStringLiteral("Toys/Ball.png")), "PNG");
        save(filled(10, 10, Qt::gray), source(QStringLiteral("Toys/Kite.webp")), "WEBP");
        save(filled(10, 10, Qt::black), source(QStringLiteral("Toys/Smile_☺.png")), "PNG");
        save(filled(10, 10, Qt::white), source(QStringLiteral("Toys/Top.png")), "PNG");
    }

    QString source(const QString& relative = {}) const
    {
        return folder_.filePath(QStringLiteral("source/") + relative);
    }
    QString output(const QString& relative = {}) const
    {
        return folder_.filePath(QStringLiteral("output/") + relative);
    }

    // Messages are cleared first, so messages() tells of the latest run alone, while files of
    // earlier runs stay in the output: a second run without force meets a folder that is not
    // empty. With no merge path, no existing Game.ini is taken in.
    BuildSummary build(const QString& merge = {}, bool force = false)
    {
        messages_.clear();
        BuildOptions options {source(), output(), merge, force};
        return build_catalogue::buildCatalogue(options, [this](const QString& line) { messages_ += line + '\n'; });
    }

    const QString& messages() const { return messages_; }
    QString folder(const QString& relative) const { return folder_.filePath(relative); }

private:
    QTemporaryDir folder_;
    QString messages_;
};

// readBytes turns a missing file into empty bytes, so a Game.ini that was not written shows up as
// "<missing>" values.
platform::ini::Document readIni(const QString& path)
{
    return platform::ini::Document::parse(readBytes(path));
}

// The marker keeps an absent key apart from a key with an empty value, which an empty default
// would merge.
QString valueOf(const platform::ini::Document& ini, const char* section, const char* key)
{
    return ini.value(QString::fromLatin1(section), QString::fromLatin1(key)).value_or(QStringLiteral("<missing>"));
}

TEST(BuildCatalogue, WritesSortedCategoriesWithNamesFromFileNames)
{
    // Folders and files in name order; names without extension, underscores as spaces, in Windows-1251.
    SourceTree tree;
    const BuildSummary summary = tree.build();
    EXPECT_EQ(summary.status, 1) << tree.messages().toStdString(); // two files skipped
    EXPECT_EQ(summary.categories, 3);
    EXPECT_EQ(summary.pictures, 9);
    EXPECT_EQ(summary.skipped, 2);

    const platform::ini::Document ini = readIni(tree.output(QStringLiteral("Game.ini")));
    EXPECT_EQ(valueOf(ini, "Main", "CategoryCount"), QStringLiteral("3"));
    struct Row {
        const char* section;
        const char* key;
        QString value;
    };
    // Skipped files take no number: Damaged.gif lies between Cat and Eagle, yet Eagle is item 3,
    // and Top follows Kite directly as item 3. Яблоко comes after the two Latin names.
    const Row rows[] = {
        {"Category", "Category1ItemsCount", "3"},
        {"Category", "Category2ItemsCount", "3"},
        {"Category", "Category3ItemsCount", "3"},
        {"Category1", "Item1File", "Pictures\\C01\\01.jpg"},
        {"Category1", "Item1Name", "Big dog"},
        {"Category1", "Item2Name", "Cat"},
        {"Category1", "Item3Name", "Eagle"},
        {"Category1", "Item3File", "Pictures\\C01\\03.jpg"},
        {"Category2", "Item2Name", "Plum turned"},
        {"Category2", "Item3Name", QStringLiteral("Яблоко")},
        {"Category3", "Item2Name", "Kite"},
        {"Category3", "Item3Name", "Top"},
        {"Category3", "Item3File", "Pictures\\C03\\03.jpg"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(valueOf(ini, row.section, row.key), row.value) << row.section << " " << row.key;
}

TEST(BuildCatalogue, PicturesAreJpegsNoLargerThanATile)
{
    // Pictures are made square by cutting their middle out after EXIF turns are applied; the large picture is
    // shrunk to 1024, small ones keep their size.
    SourceTree tree;
    tree.build();
    struct Row {
        const char* file;
        QSize size;
    };
    // Worked sizes: 2000x1500 is cut to 1500x1500 and shrunk to 1024; 40x30 gives 30x30; the plum,
    // 20x40 once turned, gives 20x20; the 10x10 kite stays.
    const Row rows[] = {{"Pictures/C01/01.jpg", {1024, 1024}},
                        {"Pictures/C01/02.jpg", {30, 30}},
                        {"Pictures/C02/02.jpg", {20, 20}},
                        {"Pictures/C03/02.jpg", {10, 10}}};
    for (const Row& row : rows) {
        QImageReader reader(tree.output(QString::fromLatin1(row.file)));
        // format() answers for an image still to be read, so it is asked before read() takes the
        // image.
        EXPECT_EQ(reader.format(), QByteArray("jpeg")) << row.file;
        EXPECT_EQ(reader.read().size(), row.size) << row.file;
    }
}

TEST(BuildCatalogue, OutputHoldsOnlyNumberedFiles)
{
    // No name from the source reaches a path: the output is Game.ini and Pictures/C{NN}/{NN}.jpg only.
    SourceTree tree;
    tree.build();
    QSet<QString> files;
    QDirIterator walk(tree.output(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (walk.hasNext())
        files.insert(QDir(tree.output()).relativeFilePath(walk.next()));
    // Ten entries: Game.ini and three pictures for each of three categories. Numbers are padded to
    // two digits, as in Pictures/C01/02.jpg. Comparing whole sets catches a surplus file as well
    // as an absent one.
    QSet<QString> expected {QStringLiteral("Game.ini")};
    for (int category = 1; category <= 3; ++category) {
        for (int item = 1; item <= 3; ++item)
            expected.insert(QStringLiteral("Pictures/C%1/%2.jpg")
                                .arg(category, 2, 10, QLatin1Char('0'))
                                .arg(item, 2, 10, QLatin1Char('0')));
    }
    EXPECT_EQ(files, expected);
}

TEST(BuildCatalogue, SkippedFilesAreNamedWithTheReason)
{
    // A damaged picture and a name outside Windows-1251 are skipped with a message naming the file.
    SourceTree tree;
    tree.build();
    EXPECT_TRUE(tree.messages().contains(QStringLiteral("skipped Animals/Damaged.gif: cannot be read as a picture")))
        << tree.messages().toStdString();
    EXPECT_TRUE(tree.messages().contains(
        QStringLiteral("skipped Toys/Smile_☺.png: its name has characters Windows-1251 cannot hold (☺)")));
    // The counter runs over skipped files too: 4 + 3 + 4 = 11.
    EXPECT_TRUE(tree.messages().contains(QStringLiteral("[11/11] Toys/Top.png")));
}

TEST(BuildCatalogue, CatalogueReadsAsSoundThroughTheChecker)
{
    // Every catalogue key and picture is found; only game 2's chance of drawing a small category too often remains.
    SourceTree tree;
    tree.build();
    const check_ini::Findings findings =
        check_ini::checkGameIni(readBytes(tree.output(QStringLiteral("Game.ini"))), tree.output());
    int pairWarnings = 0;
    for (const check_ini::Finding& finding : findings) {
        // The tree is built without a skin, so findings outside the catalogue are expected and
        // passed over. They include the category count: three is below the eight that game 1
        // needs, and the checker files that under [Main].
        if (!finding.section.startsWith(QLatin1String("Category")))
            continue;
        EXPECT_EQ(finding.severity, check_ini::Severity::Warning) << finding.message.toStdString();
        EXPECT_TRUE(finding.message.contains(QStringLiteral("game 2"))) << finding.message.toStdString();
        ++pairWarnings;
    }
    EXPECT_EQ(pairWarnings, 3);
}

TEST(BuildCatalogue, RefusesANonEmptyOutputFolderWithoutForce)
{
    // Without --force nothing is written into a folder that holds files; with it the catalogue is written beside them.
    SourceTree tree;
    writeBytes(tree.output(QStringLiteral("Game.ini")), "[Main]\r\nTextFont=Mine\r\n");
    const BuildSummary refused = tree.build();
    EXPECT_EQ(refused.status, 2);
    EXPECT_TRUE(tree.messages().contains(QStringLiteral("is not empty"))) << tree.messages().toStdString();
    // Refusal has to come before the first write: the old file is intact and no Pictures folder
    // was started.
    EXPECT_EQ(readBytes(tree.output(QStringLiteral("Game.ini"))), QByteArray("[Main]\r\nTextFont=Mine\r\n"));
    EXPECT_FALSE(QFileInfo::exists(tree.output(QStringLiteral("Pictures"))));

    // No merge path is given, so force alone lifts the refusal. Status 1 again stands for the two
    // skipped files.
    const BuildSummary forced = tree.build({}, true);
    EXPECT_EQ(forced.status, 1);
    EXPECT_EQ(valueOf(readIni(tree.output(QStringLiteral("Game.ini"))), "Main", "CategoryCount"), QStringLiteral("3"));
}

TEST(BuildCatalogue, MergeKeepsEveryOtherSectionAsItWas)
{
    // The copy of an existing Game.ini differs only in CategoryCount and the catalogue sections.
    SourceTree tree;
    // The count is spelt in lower case with blanks round '=', and old catalogue sections sit
    // between [Game1] and [Extra], so the merge must find the key whatever its case and cut
    // sections out of the middle.
    const QByteArray existing =
        "[Main]\r\nBackGroundPicture=bg.jpg\r\n; the catalogue follows\r\ncategorycount = 99\r\n"
        "TextFont=Comic Neue\r\n[Game1]\r\nInfo=" +
        *platform::encodeCp1251(QStringLiteral("Найди пару")) +
        "\r\n[Category]\r\nCategory1ItemsCount=5\r\n[Category1]\r\nItem1File=old.jpg\r\n"
        "[Extra]\r\nKey=1\r\n";
    writeBytes(tree.folder(QStringLiteral("Existing.ini")), existing);
    EXPECT_EQ(tree.build(tree.folder(QStringLiteral("Existing.ini"))).status, 1);

    const QByteArray merged = readBytes(tree.output(QStringLiteral("Game.ini")));
    // The count line is rewritten in place in the standard spelling, the comment before it stays,
    // and [Extra] moves up to [Game1]. The start alone is compared, because the new catalogue
    // follows it.
    const QByteArray kept = "[Main]\r\nBackGroundPicture=bg.jpg\r\n; the catalogue follows\r\nCategoryCount=3\r\n"
                            "TextFont=Comic Neue\r\n[Game1]\r\nInfo=" +
        *platform::encodeCp1251(QStringLiteral("Найди пару")) + "\r\n[Extra]\r\nKey=1\r\n";
    EXPECT_TRUE(merged.startsWith(kept)) << merged.toStdString();
    EXPECT_FALSE(merged.contains("old.jpg"));
    EXPECT_EQ(valueOf(readIni(tree.output(QStringLiteral("Game.ini"))), "Category1", "Item1File"),
              QStringLiteral("Pictures\\C01\\01.jpg"));
    EXPECT_EQ(readBytes(tree.folder(QStringLiteral("Existing.ini"))), existing); // the original is untouched
}

TEST(BuildCatalogue, SkinPicturesAreCopiedIntoTheOutputByteForByte)
{
    // Every picture the skin's [Main] names is copied under Pictures/Skin and named there, wherever it lay and however
    // its path was spelt; a picture that cannot be found is reported and its key left alone.
    SourceTree tree;
    const QString skin = tree.folder(QStringLiteral("skin"));
    // Not a picture at all, so the byte comparison below would fail if the copy were decoded and
    // saved again.
    const QByteArray background = "BM not really, but copied as it is";
    writeBytes(skin + QStringLiteral("/pictures/back.bmp"), background);
    // Lies beside the skin folder, so the skin reaches it through "..".
    writeBytes(tree.folder(QStringLiteral("outside/close.bmp")), "close");
    const QByteArray info = *platform::encodeCp1251(QStringLiteral("Найди пару"));
    // Four spellings of a picture path: another case with backslashes, a quoted one with slashes
    // to the same file, a drive path that leads nowhere and one climbing out of the skin folder.
    writeBytes(skin + QStringLiteral("/Game.ini"),
               "[Main]\r\nBackGroundPicture=Pictures\\Back.BMP\r\n  Game1Button = \"pictures/back.bmp\"\r\n"
               "Game2Button=C:\\Skins\\game2.bmp\r\nCloseButton=..\\outside\\close.bmp\r\nTextFont=Comic Neue\r\n"
               "[Game1]\r\nInfo=" +
                   info + "\r\n[Category]\r\nCategory1ItemsCount=1\r\n");
    tree.build(skin + QStringLiteral("/Game.ini"));

    const QByteArray written = readBytes(tree.output(QStringLiteral("Game.ini")));
    // CategoryCount is absent from the skin, so it goes directly under [Main]. A rewritten line
    // keeps its indent and the blank before '=', but loses the quotes and the blank after it. Both
    // keys that name back.bmp point to one copy, called after the first of them.
    const QByteArray expectedStart =
        "[Main]\r\nCategoryCount=3\r\nBackGroundPicture=Pictures\\Skin\\BackGroundPicture.bmp\r\n"
        "  Game1Button =Pictures\\Skin\\BackGroundPicture.bmp\r\n"
        "Game2Button=C:\\Skins\\game2.bmp\r\n"
        "CloseButton=Pictures\\Skin\\CloseButton.bmp\r\nTextFont=Comic Neue\r\n"
        "[Game1]\r\nInfo=" +
        info + "\r\n";
    EXPECT_TRUE(written.startsWith(expectedStart)) << written.toStdString();
    EXPECT_EQ(readBytes(tree.output(QStringLiteral("Pictures/Skin/BackGroundPicture.bmp"))), background);
    EXPECT_EQ(readBytes(tree.output(QStringLiteral("Pictures/Skin/CloseButton.bmp"))), QByteArray("close"));
    // Four keys, one without a file and two sharing one, leave two copies.
    EXPECT_EQ(QDir(tree.output(QStringLiteral("Pictures/Skin"))).entryList(QDir::Files).size(), 2);
    EXPECT_TRUE(tree.messages().contains(QStringLiteral("Game2Button=C:\\Skins\\game2.bmp was not found")))
        << tree.messages().toStdString();
}

TEST(BuildCatalogue, OutputWithTheDemoSkinIsSoundForTheChecker)
{
    // Eight categories of three photos built with the demo's skin: a folder the checker finds no error in.
    QTemporaryDir folder;
    // Eight is the number of categories game 1 needs, and three the number of items game 3 needs;
    // fewer would be errors.
    for (int category = 1; category <= 8; ++category) {
        for (int item = 1; item <= 3; ++item)
            save(filled(60, 40, item == 1 ? Qt::red : Qt::darkGreen),
                 folder.filePath(QStringLiteral("photos/Category %1/Photo %2.png").arg(category).arg(item)), "PNG");
    }
    BuildOptions options {folder.filePath(QStringLiteral("photos")), folder.filePath(QStringLiteral("Out")),
                          QStringLiteral(PG_DEMO_DIR "/Game.ini"), false};
    QString messages;
    const BuildSummary summary =
        build_catalogue::buildCatalogue(options, [&](const QString& line) { messages += line + '\n'; });
    EXPECT_EQ(summary.status, 0) << messages.toStdString();
    EXPECT_TRUE(messages.contains(QStringLiteral("picture-games \"%1\"").arg(options.outputFolder)))
        << messages.toStdString();

    const check_ini::FileCheck check =
        check_ini::checkGameIniFile(options.outputFolder + QStringLiteral("/Game.ini"), options.outputFolder);
    ASSERT_TRUE(check.readable);
    // Warnings are let through, since categories of three items can draw game 2's warning; exit
    // status 0 allows for them too.
    for (const check_ini::Finding& finding : check.findings)
        EXPECT_NE(finding.severity, check_ini::Severity::Error)
            << finding.key.toStdString() << ": " << finding.message.toStdString();
    EXPECT_EQ(check_ini::exitStatus(check), 0);
}

TEST(BuildCatalogue, NewFolderGetsTheSkinAndAnEmptyCatalogue)
{
    // A folder started from the demo's skin names only pictures inside itself and no category; an occupied folder is
    // refused.
    QTemporaryDir folder;
    const QString made = folder.filePath(QStringLiteral("Новая игра"));
    // createSkinnedFolder returns an empty text on success and the reason otherwise, so a failure
    // prints itself here.
    ASSERT_EQ(build_catalogue::createSkinnedFolder(QStringLiteral(PG_DEMO_DIR "/Game.ini"), made), QString());
    const platform::ini::Document ini = readIni(made + QStringLiteral("/Game.ini"));
    EXPECT_EQ(valueOf(ini, "Main", "CategoryCount"), QStringLiteral("0"));
    EXPECT_EQ(valueOf(ini, "Category1", "Item1File"), QStringLiteral("<missing>"));
    EXPECT_EQ(valueOf(ini, "Main", "YesButtonOver"), QStringLiteral("Pictures\\Skin\\YesButtonOver.bmp"));
    EXPECT_TRUE(QFileInfo(made + QStringLiteral("/Pictures/Skin/YesButtonOver.bmp")).isFile());
    EXPECT_NE(valueOf(ini, "Game1", "Info"), QStringLiteral("<missing>"));
    EXPECT_EQ(valueOf(ini, "Main", "FullScreen"), QStringLiteral("0")) << "the optional keys are written out";
    EXPECT_TRUE(build_catalogue::createSkinnedFolder(QStringLiteral(PG_DEMO_DIR "/Game.ini"), made)
                    .contains(QStringLiteral("not empty")));
}

TEST(BuildCatalogue, NewGameFoldersAnswerChoicesWithTheSkinsOwnSounds)
{
    // The demo's two sounds are copied into the new folder and named there,
    // so it plays them wherever it is moved; Feedback=1 shows the marks too.
    QTemporaryDir folder;
    const QString made = folder.filePath(QStringLiteral("new"));
    ASSERT_EQ(build_catalogue::createSkinnedFolder(QStringLiteral(PG_DEMO_DIR "/Game.ini"), made), QString());
    const platform::ini::Document ini = readIni(made + QStringLiteral("/Game.ini"));
    EXPECT_EQ(valueOf(ini, "Main", "Feedback"), QStringLiteral("1"));
    for (const char* key : {"RightSound", "WrongSound"}) {
        const QString written = valueOf(ini, "Main", key);
        EXPECT_EQ(written, QStringLiteral("Sounds\\Skin\\%1.wav").arg(QLatin1String(key)));
        EXPECT_EQ(readBytes(made + QLatin1Char('/') + QString(written).replace(u'\\', u'/')),
                  readBytes(QStringLiteral(PG_DEMO_DIR "/Sounds/") +
                            (QLatin1String(key) == QLatin1String("RightSound") ? "right.wav" : "wrong.wav")));
    }
}

TEST(BuildCatalogue, NewGameFoldersKeepTheSampleFromRepeatingItsTile)
{
    // A new game folder gets [Game1] SampleIsNewPicture=1 unless its skin
    // chose a value; a merge keeps the file's own settings.
    QTemporaryDir folder;
    const QString made = folder.filePath(QStringLiteral("new"));
    ASSERT_EQ(build_catalogue::createSkinnedFolder(QStringLiteral(PG_DEMO_DIR "/Game.ini"), made), QString());
    EXPECT_EQ(valueOf(readIni(made + QStringLiteral("/Game.ini")), "Game1", "SampleIsNewPicture"), QStringLiteral("1"));

    const struct {
        QByteArray ini, expected;
    } cases[] = {
        {"[Game1]\r\nRepeat=5\r\n[Main]\r\nA=1\r\n",
         "[Game1]\r\nRepeat=5\r\nSampleIsNewPicture=1\r\n[Main]\r\nA=1\r\nFeedback=1\r\n"},
        {"[game1]\r\nsampleisnewpicture = 0\r\n[main]\r\nfeedback = 0\r\n",
         "[game1]\r\nsampleisnewpicture = 0\r\n[main]\r\nfeedback = 0\r\n"},
        {"[Main]\r\nA=1\r\n", "[Main]\r\nA=1\r\nFeedback=1\r\n\r\n[Game1]\r\nSampleIsNewPicture=1\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(build_catalogue::withNewGameSettings(c.ini), c.expected) << c.ini.toStdString();

    SourceTree tree;
    const QByteArray existing = "[Main]\r\nTextFont=Mine\r\n[Game1]\r\nRepeat=5\r\n";
    writeBytes(tree.folder(QStringLiteral("Existing.ini")), existing);
    tree.build(tree.folder(QStringLiteral("Existing.ini")));
    EXPECT_EQ(valueOf(readIni(tree.output(QStringLiteral("Game.ini"))), "Game1", "SampleIsNewPicture"),
              QStringLiteral("<missing>"));
}

TEST(BuildCatalogue, PicturesAreSquaredByTheirMiddleOrFittedWholeOnTheBackgroundsColour)
{
    // A picture three times as wide as high, its thirds red, green and blue: cut, the green middle is left; fitted,
    // all three show between bands of the skin background's average colour.
    QTemporaryDir folder;
    QImage thirds(300, 100, QImage::Format_RGB32);
    QPainter painter(&thirds);
    painter.fillRect(0, 0, 100, 100, Qt::red);
    painter.fillRect(100, 0, 100, 100, Qt::green);
    painter.fillRect(200, 0, 100, 100, Qt::blue);
    // Ends painting before the image is saved; a QImage should not be read or copied while a
    // painter is active on it.
    painter.end();
    save(thirds, folder.filePath(QStringLiteral("photos/Things/Wide.png")), "PNG");
    const QString skin = folder.filePath(QStringLiteral("skin"));
    save(filled(8, 8, Qt::darkYellow), skin + QStringLiteral("/back.bmp"), "BMP");
    writeBytes(skin + QStringLiteral("/Game.ini"), "[Main]\r\nBackGroundPicture=back.bmp\r\n");

    // Each run has an output folder of its own, so neither meets a non-empty one and force can
    // stay false.
    for (const bool fit : {false, true}) {
        BuildOptions options {folder.filePath(QStringLiteral("photos")), folder.filePath(fit ? "Fitted" : "Cut"),
                              skin + QStringLiteral("/Game.ini"), false, fit};
        build_catalogue::buildCatalogue(options, [](const QString&) {});
        const QImage built(options.outputFolder + QStringLiteral("/Pictures/C01/01.jpg"));
        // Cut, 300x100 leaves a square of the short side, 100; fitted, the square has the long
        // side, 300. The assert also keeps the pixel reads below inside the picture.
        ASSERT_EQ(built.size(), fit ? QSize(300, 300) : QSize(100, 100)) << fit;
        // JPEG is lossy and shifts colours a little, so each channel may differ by up to 23.
        const auto near = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 &&
                std::abs(a.blue() - b.blue()) < 24;
        };
        // The picture fills rows 100 to 199 of the fitted square: row 20 is in the band above it,
        // and in row 150 column 20 is in the red third and column 280 in the blue.
        if (fit) {
            EXPECT_TRUE(near(built.pixelColor(150, 20), QColor(Qt::darkYellow))) << "the padding";
            EXPECT_TRUE(near(built.pixelColor(20, 150), QColor(Qt::red)));
            EXPECT_TRUE(near(built.pixelColor(280, 150), QColor(Qt::blue)));
        } else {
            // Columns 10 and 90 of the cut are columns 110 and 190 of the source, near both edges
            // of the green third, so a cut well off centre shows.
            EXPECT_TRUE(near(built.pixelColor(10, 50), QColor(Qt::green)));
            EXPECT_TRUE(near(built.pixelColor(90, 50), QColor(Qt::green)));
        }
    }
}

TEST(BuildCatalogue, NewFoldersGetTheOptionalKeysUnlessTheSkinHasThem)
{
    // FullScreen=0 in the first [Main] and an [Access] naming the games; a skin's own keys are kept as they are.
    const QByteArray plain = "[Main]\r\nTextFont=Comic Neue\r\n[Game1]\r\nInfo=x\r\n";
    // FullScreen goes directly under the [Main] header and [Access] to the end after a blank line;
    // the lines between keep their order.
    const QByteArray added = build_catalogue::withOptionalKeys(plain);
    EXPECT_TRUE(
        added.startsWith("[Main]\r\nFullScreen=0\r\nTextFont=Comic Neue\r\n[Game1]\r\nInfo=x\r\n\r\n[Access]\r\n"))
        << added.toStdString();
    const platform::ini::Document ini = platform::ini::Document::parse(added);
    EXPECT_EQ(valueOf(ini, "Access", "ScanClose"), QStringLiteral("0"));
    EXPECT_EQ(valueOf(ini, "Access", "Game3Name"), QStringLiteral("Что лишнее?"));
    EXPECT_EQ(valueOf(ini, "Access", "CloseName"), QStringLiteral("Выход"));

    // The key and the section are found in lower case too. An [access] with a single key is not
    // filled up, so the result equals the input byte for byte, LF line ends included.
    const QByteArray own = "[Main]\nfullscreen=1\n[access]\nSpeak=1\n";
    EXPECT_EQ(build_catalogue::withOptionalKeys(own), own);
}

// One row of the merge table: both texts are whole files, compared byte for byte, so line ends
// count.
struct MergeCase {
    const char* name;
    QByteArray existing;
    QByteArray expected;
};

class MergeText : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeText, ReplacesOnlyTheCatalogue)
{
    // CategoryCount goes where the game reads it; catalogue sections of any case go; line ends follow the file.
    const CatalogueCategories categories {{{QStringLiteral("Pictures\\C01\\01.jpg"), QStringLiteral("Cat")}}};
    // One category with one item is enough: each expected text ends with the same [Category] and
    // [Category1], written with the file's own line ends.
    EXPECT_EQ(build_catalogue::mergedGameIni(GetParam().existing, categories), GetParam().expected);
}

// What the rows show: a CategoryCount in a second [Main] stays, as the new count belongs in the
// first; a file without [Main] gets one at the top, and its missing last line end is supplied;
// [category12] goes but [Categoryless] stays, so a matching start of the name is not enough;
// "[Category2 " counts as a header without its bracket.
INSTANTIATE_TEST_SUITE_P(
    BuildCatalogue, MergeText,
    ::testing::Values(
        MergeCase {
            "count added after the first Main", "[Main]\r\nTextSize=20\r\n[Main]\r\nCategoryCount=7\r\n",
            "[Main]\r\nCategoryCount=1\r\nTextSize=20\r\n[Main]\r\nCategoryCount=7\r\n\r\n"
            "[Category]\r\nCategory1ItemsCount=1\r\n\r\n[Category1]\r\nItem1File=Pictures\\C01\\01.jpg\r\nItem1Name=Cat\r\n"},
        MergeCase {
            "Main added when there is none, LF line ends kept", "[Game1]\nRepeat=5",
            "[Main]\nCategoryCount=1\n\n[Game1]\nRepeat=5\n\n"
            "[Category]\nCategory1ItemsCount=1\n\n[Category1]\nItem1File=Pictures\\C01\\01.jpg\nItem1Name=Cat\n"},
        MergeCase {
            "catalogue sections in any case dropped",
            "[Main]\r\nCategoryCount=2\r\n[CATEGORY]\r\nCategory1ItemsCount=4\r\n[category12]\r\nItem1File=x.jpg\r\n[Categoryless]\r\nA=1\r\n",
            "[Main]\r\nCategoryCount=1\r\n[Categoryless]\r\nA=1\r\n\r\n"
            "[Category]\r\nCategory1ItemsCount=1\r\n\r\n[Category1]\r\nItem1File=Pictures\\C01\\01.jpg\r\nItem1Name=Cat\r\n"},
        MergeCase {
            "catalogue section without its bracket dropped",
            "[Main]\r\nCategoryCount=2\r\n[Category2 \r\nItem1File=old.jpg\r\n[Game1]\r\nRepeat=5\r\n",
            "[Main]\r\nCategoryCount=1\r\n[Game1]\r\nRepeat=5\r\n\r\n"
            "[Category]\r\nCategory1ItemsCount=1\r\n\r\n[Category1]\r\nItem1File=Pictures\\C01\\01.jpg\r\nItem1Name=Cat\r\n"}),
    [](const auto& info) {
        // GoogleTest accepts letters, digits and underscores here, so the second row becomes
        // Main_added_when_there_is_none_LF_line_ends_kept. A row name with other punctuation would
        // need more replacing, and two names must not come out alike.
        QString name = QString::fromLatin1(info.param.name);
        name.replace(QLatin1Char(' '), QLatin1Char('_')).remove(QLatin1Char(','));
        return name.toStdString();
    });

} // namespace
