// Catalogue edits through the editor's document: each changes Game.ini as the
// game reads it, touches no line it need not, and undo and redo give back the
// exact bytes of the file before and after.

#include "file_bytes.h"
#include "editor/catalogue.h"
#include "editor/game_document.h"

#include "platform/cp1251.h"
#include "platform/ini_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

using editor::GameDocument;

// The text has to fit Windows-1251: the encoder's result is dereferenced without a test, so only
// strings known to be encodable belong here. Names meant to be refused go straight to the document
// as QString.
QByteArray cp1251(const QString& text)
{
    return *platform::encodeCp1251(text);
}

// Two categories; a comment and an unknown key that must survive every edit.
const QString kFixture = QStringLiteral("; my catalogue\r\n"
                                        "[Main]\r\n"
                                        "TextSize=26\r\n"
                                        "CategoryCount=2\r\n"
                                        "Unknown=kept\r\n"
                                        "\r\n"
                                        "[Category]\r\n"
                                        "Category1ItemsCount=3\r\n"
                                        "Category2ItemsCount=1\r\n"
                                        "\r\n"
                                        "[Category1]\r\n"
                                        ";Name=Звери\r\n"
                                        "Item1File=Pictures\\cat.jpg\r\n"
                                        "Item1Name=Кошка\r\n"
                                        "Item2File=Pictures\\dog.jpg\r\n"
                                        "Item2Name=Собака\r\n"
                                        "Item3File=Pictures\\cow.jpg\r\n"
                                        "Item3Name=Корова\r\n"
                                        "\r\n"
                                        "[Category2]\r\n"
                                        "Item1File=Pictures\\car.jpg\r\n"
                                        "Item1Name=Машина\r\n");

using editor_tests::readAll;
using editor_tests::writeAll;

// Each test builds its own game folder on disk with a document already open on it, so no edit,
// undo step or saved file passes from one test to another.
struct Folder {
    QTemporaryDir dir;
    // Declared after dir so that it is destroyed first: members go in reverse order, and the
    // folder is still on disk while the document shuts down.
    GameDocument document;
    // Everything is written before open(), so the document starts from a complete folder. A test
    // that needs another catalogue passes its own bytes, but the four pictures keep their names.
    Folder(const QByteArray& ini = cp1251(kFixture))
    {
        writeAll(dir.filePath("Game.ini"), ini);
        QDir().mkpath(dir.filePath("Pictures"));
        // These are the four files kFixture names; the .jpg suffix makes QImage::save choose the
        // format.
        for (const char* name : {"cat", "dog", "cow", "car"}) {
            QImage picture(8, 8, QImage::Format_RGB32);
            picture.fill(Qt::red);
            picture.save(dir.filePath(QStringLiteral("Pictures/%1.jpg").arg(name)));
        }
        // An empty string means success, here as in the edits that return a message. EXPECT is
        // used because the ASSERT macros return from the function, which a constructor does not
        // allow.
        EXPECT_EQ(document.open(dir.path()), QString());
    }
    QString path(const char* relative) const { return dir.filePath(relative); }
};

// One row of the edit table: the edit, the lines it should change in kFixture, and a look at the
// resulting catalogue. The undo and redo checks are the same for each row and stand in the loop.
struct EditCase {
    const char* what;
    std::function<void(GameDocument&)> edit;
    // Lines of the fixture replaced: {old, new}; empty new removes the line.
    std::vector<std::pair<QString, QString>> lineChanges;
    // Runs once, after the edit and before the undo, to check the meaning of the edit where
    // lineChanges checks its bytes.
    std::function<void(const editor::Catalogue&)> expect;
};

// Builds the expected file from kFixture by applying the changes in order, each to the text the
// earlier ones left. A change must therefore name a line as it stands at its turn, and where a
// line occurs twice the first one is taken.
QByteArray withChanges(const std::vector<std::pair<QString, QString>>& changes)
{
    QString text = kFixture;
    for (const auto& [before, after] : changes) {
        // The line ending is part of the match, so "CategoryCount=2" cannot match the start of
        // "CategoryCount=20". The start is not anchored, which lets a change begin with "\r\n" and
        // take the blank line above a section with it.
        const QString line = before + QStringLiteral("\r\n");
        EXPECT_TRUE(text.contains(line)) << before.toStdString();
        // An empty replacement takes the line ending away too, leaving no blank line behind. A
        // replacement with "\r\n" inside it adds lines: "[Category2]" becomes the header followed
        // by a ;Name line.
        text.replace(text.indexOf(line), line.size(), after.isEmpty() ? QString() : after + QStringLiteral("\r\n"));
    }
    return cp1251(text);
}

// Every kind of catalogue edit writes the expected lines, and undo and redo
// give back the exact file.
TEST(GameDocumentTest, editsChangeTheirLinesAndUndoRestoresTheFile)
{
    using editor::Catalogue;
    // Indices count from 0 and keys from 1, so renameItem(0, 1, ...) changes Item2Name in
    // [Category1]. Deleting an item moves the later ones up and drops the last pair of lines. The
    // target of a move is counted before the item is taken out: moving item 0 to 3 in a category
    // of three puts it last, giving dog, cow, cat. A new key goes beside its relatives, and a new
    // section goes at the end after a blank line.
    const std::vector<EditCase> cases = {
        {"rename an item",
         [](GameDocument& d) { EXPECT_EQ(d.renameItem(0, 1, QStringLiteral(" Пёс ")), QString()); },
         {{"Item2Name=Собака", "Item2Name=Пёс"}},
         [](const Catalogue& c) { EXPECT_EQ(c[0].items[1].name, QStringLiteral("Пёс")); }},
        {"rename an item to a quoted name, read as the game reads it",
         [](GameDocument& d) { EXPECT_EQ(d.renameItem(0, 1, QStringLiteral("\"Пёс\"")), QString()); },
         {{"Item2Name=Собака", "Item2Name=\"Пёс\""}},
         [](const Catalogue& c) { EXPECT_EQ(c[0].items[1].name, QStringLiteral("Пёс")); }},
        {"rename a category",
         [](GameDocument& d) { EXPECT_EQ(d.renameCategory(1, QStringLiteral("Транспорт")), QString()); },
         {{"[Category2]", "[Category2]\r\n;Name=Транспорт"}},
         [](const Catalogue& c) { EXPECT_EQ(c[1].name, QStringLiteral("Транспорт")); }},
        {"delete an item",
         [](GameDocument& d) { d.deleteItems(0, {0}); },
         {{"Category1ItemsCount=3", "Category1ItemsCount=2"},
          {"Item1File=Pictures\\cat.jpg", "Item1File=Pictures\\dog.jpg"},
          {"Item1Name=Кошка", "Item1Name=Собака"},
          {"Item2File=Pictures\\dog.jpg", "Item2File=Pictures\\cow.jpg"},
          {"Item2Name=Собака", "Item2Name=Корова"},
          {"Item3File=Pictures\\cow.jpg", ""},
          {"Item3Name=Корова", ""}},
         [](const Catalogue& c) { EXPECT_EQ(c[0].items.size(), 2u); }},
        {"move an item to another category",
         [](GameDocument& d) { d.moveItems(0, {2}, 1, 0); },
         {{"Category1ItemsCount=3", "Category1ItemsCount=2"},
          {"Category2ItemsCount=1", "Category2ItemsCount=2"},
          {"Item3File=Pictures\\cow.jpg", ""},
          {"Item3Name=Корова", ""},
          {"Item1File=Pictures\\car.jpg", "Item1File=Pictures\\cow.jpg"},
          {"Item1Name=Машина", "Item1Name=Корова\r\nItem2File=Pictures\\car.jpg\r\nItem2Name=Машина"}},
         [](const Catalogue& c) { EXPECT_EQ(c[1].items[0].name, QStringLiteral("Корова")); }},
        {"move an item within its category",
         [](GameDocument& d) { d.moveItems(0, {0}, 0, 3); },
         {{"Item1File=Pictures\\cat.jpg", "Item1File=Pictures\\dog.jpg"},
          {"Item1Name=Кошка", "Item1Name=Собака"},
          {"Item2File=Pictures\\dog.jpg", "Item2File=Pictures\\cow.jpg"},
          {"Item2Name=Собака", "Item2Name=Корова"},
          {"Item3File=Pictures\\cow.jpg", "Item3File=Pictures\\cat.jpg"},
          {"Item3Name=Корова", "Item3Name=Кошка"}},
         [](const Catalogue& c) { EXPECT_EQ(c[0].items[2].name, QStringLiteral("Кошка")); }},
        {"add a category",
         [](GameDocument& d) { EXPECT_EQ(d.addCategory(QStringLiteral("Фрукты")), QString()); },
         {{"CategoryCount=2", "CategoryCount=3"},
          {"Category2ItemsCount=1", "Category2ItemsCount=1\r\nCategory3ItemsCount=0"},
          {"Item1Name=Машина", "Item1Name=Машина\r\n\r\n[Category3]\r\n;Name=Фрукты"}},
         [](const Catalogue& c) { EXPECT_EQ(c.size(), 3u); }},
        {"delete a category",
         [](GameDocument& d) { d.deleteCategory(1); },
         {{"CategoryCount=2", "CategoryCount=1"},
          {"Category2ItemsCount=1", ""},
          {"\r\n[Category2]", ""},
          {"Item1File=Pictures\\car.jpg", ""},
          {"Item1Name=Машина", ""}},
         [](const Catalogue& c) { EXPECT_EQ(c.size(), 1u); }},
        {"change a game setting",
         [](GameDocument& d) { EXPECT_EQ(d.setValue("Game2", "Repeat", "7"), QString()); },
         {{"Item1Name=Машина", "Item1Name=Машина\r\n\r\n[Game2]\r\nRepeat=7"}},
         [](const Catalogue&) {}},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each row keeps the undo stack empty before the edit, which the single
        // undo below relies on.
        Folder folder;
        GameDocument& document = folder.document;
        const QByteArray before = document.text().bytes();
        c.edit(document);
        const QByteArray after = document.text().bytes();
        // Percent-encoding turns the Cyrillic bytes into plain ASCII, so a failure can be read,
        // while the characters listed stay as they are to keep the lines recognisable. Different
        // bytes still give different text, as "%" itself is encoded, so this is as strict as
        // comparing the bytes.
        EXPECT_EQ(QString::fromLatin1(after.toPercentEncoding("\r\n=[]\\;.")),
                  QString::fromLatin1(withChanges(c.lineChanges).toPercentEncoding("\r\n=[]\\;.")));
        c.expect(document.catalogue());
        // The catalogue an edit keeps is the one the file gives.
        EXPECT_EQ(document.catalogue(), editor::readCatalogue(editor::IniText(after)));
        EXPECT_EQ(platform::ini::Document::parse(after).value("Main", "Unknown"), QStringLiteral("kept"));

        // One undo has to bring back the whole file, so an edit that touches many lines, such as a
        // move between categories, must be a single step on the stack.
        ASSERT_TRUE(document.undoStack()->canUndo());
        document.undoStack()->undo();
        EXPECT_EQ(document.text().bytes(), before);
        // The catalogue is compared as well as the text, because an undo that restored only the
        // bytes would leave the two telling different things.
        EXPECT_EQ(document.catalogue(), editor::readCatalogue(editor::IniText(before)));
        document.undoStack()->redo();
        EXPECT_EQ(document.text().bytes(), after);
        EXPECT_EQ(document.catalogue(), editor::readCatalogue(editor::IniText(after)));
    }
}

// A name Windows-1251 cannot hold is refused at once, naming the character,
// and nothing changes.
TEST(GameDocumentTest, refusesNamesOutsideWindows1251)
{
    Folder folder;
    const QByteArray before = folder.document.text().bytes();
    const QString refusal = folder.document.renameItem(0, 0, QStringLiteral("Кот 😺"));
    // The character takes two UTF-16 units in a QString, yet the message must show it whole and
    // give its one code point, U+1F63A, not the two halves.
    EXPECT_TRUE(refusal.contains(QStringLiteral("😺"))) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains(QStringLiteral("U+1F63A"))) << refusal.toStdString();
    EXPECT_NE(folder.document.renameCategory(0, QStringLiteral("日本")), QString());
    // Windows-1251 can hold a line break, but Game.ini cannot hold it in a name: the text after it
    // would become a line of its own.
    EXPECT_NE(folder.document.addCategory(QStringLiteral("two\nlines")), QString());
    EXPECT_EQ(folder.document.text().bytes(), before);
    // A refused edit leaves no step behind, so undo cannot offer something that never happened.
    EXPECT_FALSE(folder.document.undoStack()->canUndo());
}

// Opening and saving an unchanged folder leaves Game.ini identical; saving an
// undone edit restores it byte for byte; a file changed by someone else is
// not overwritten without asking.
TEST(GameDocumentTest, savesByteForByteAndAsksBeforeOverwritingAChange)
{
    Folder folder;
    const QByteArray original = readAll(folder.path("Game.ini"));
    QString error;
    // With false, save() refuses to replace a file changed elsewhere and returns ChangedOnDisk;
    // with true, as further down, it overwrites.
    EXPECT_EQ(folder.document.save(false, &error), GameDocument::SaveResult::Saved);
    EXPECT_EQ(readAll(folder.path("Game.ini")), original);

    folder.document.renameItem(0, 0, QStringLiteral("Кот"));
    EXPECT_EQ(folder.document.save(false, &error), GameDocument::SaveResult::Saved);
    EXPECT_NE(readAll(folder.path("Game.ini")), original);
    // The backup holds the file as it was just before this save, not the edited text.
    EXPECT_EQ(readAll(folder.path("Game.ini.bak")), original);
    EXPECT_TRUE(folder.document.undoStack()->isClean());
    // Saving does not empty the undo stack: an edit already on disk can be undone, and the next
    // save writes the old bytes back.
    folder.document.undoStack()->undo();
    EXPECT_EQ(folder.document.save(false, &error), GameDocument::SaveResult::Saved);
    EXPECT_EQ(readAll(folder.path("Game.ini")), original);

    writeAll(folder.path("Game.ini"), "[Main]\r\nChanged=elsewhere\r\n");
    // The edit works on the document's own text, so the other program's version is not noticed or
    // merged here; the conflict comes out at the save.
    folder.document.renameItem(0, 0, QStringLiteral("Кот"));
    EXPECT_EQ(folder.document.save(false, &error), GameDocument::SaveResult::ChangedOnDisk);
    EXPECT_EQ(readAll(folder.path("Game.ini")), QByteArray("[Main]\r\nChanged=elsewhere\r\n"));
    EXPECT_EQ(folder.document.save(true, &error), GameDocument::SaveResult::Saved);
    EXPECT_EQ(readAll(folder.path("Game.ini")), folder.document.text().bytes());
}

// Pictures go into the category they were dropped on, even when an earlier
// category is deleted while they are being converted.
TEST(GameDocumentTest, importLandsInItsCategoryAfterCategoriesMove)
{
    Folder folder;
    // A third, empty category stands behind the target. Once the first is deleted it takes index
    // 1, the very index given to the import, so a picture placed by its old number would land
    // there.
    ASSERT_EQ(folder.document.addCategory(QStringLiteral("Птицы")), QString());
    QTemporaryDir source;
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    ASSERT_TRUE(photo.save(source.filePath("owl.png")));

    QSignalSpy finished(&folder.document, &GameDocument::importFinished);
    // A copy, not a reference: deleteCategory() below changes the catalogue, and the size before
    // the import is needed afterwards.
    const auto second = folder.document.catalogue()[1].items;
    // Position -1 puts the picture at the end of the category, which is why it is looked for with
    // back().
    folder.document.importPictures({source.filePath("owl.png")}, 1, -1); // onto the second category
    folder.document.deleteCategory(0); // before the import is done, on this thread
    // wait() runs the event loop and counts only a signal that arrives during the call, so the
    // import must report its end after deleteCategory() has returned.
    ASSERT_TRUE(finished.wait(20000));
    ASSERT_EQ(folder.document.catalogue().size(), 2u);
    // The target was index 1 and is 0 now that the category before it is gone.
    const auto& landed = folder.document.catalogue()[0].items;
    ASSERT_EQ(landed.size(), second.size() + 1);
    EXPECT_EQ(landed.back().name, QStringLiteral("owl"));
    EXPECT_TRUE(folder.document.catalogue()[1].items.empty()) << "not into the category that moved up";
}

// A change made by another program is told as it happens, not only at the
// save; the document's own save is no such change.
TEST(GameDocumentTest, tellsOfAChangeMadeElsewhere)
{
    Folder folder;
    QSignalSpy changed(&folder.document, &GameDocument::changedOnDisk);
    folder.document.renameItem(0, 0, QStringLiteral("Кот"));
    QString error;
    ASSERT_EQ(folder.document.save(false, &error), GameDocument::SaveResult::Saved);
    // Lets a notice caused by the save arrive, if one is waiting; without this the count of 0
    // would prove little.
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 0);
    writeAll(folder.path("Game.ini"), "[Main]\r\nChanged=elsewhere\r\n");
    EXPECT_TRUE(changed.wait(10000));
    // writeAll() empties the file and then writes it, which a watcher may see as more than one
    // change, but one signal is expected by the time wait() returns.
    EXPECT_EQ(changed.count(), 1);
}

// A deleted item's picture leaves the folder at the save, only when nothing
// else names it, and comes back when the delete is undone.
TEST(GameDocumentTest, removesPicturesNothingNamesOnlyWhenSaving)
{
    QString text = kFixture;
    // Now dog.jpg is named twice, by the dog in the first category and by the car in the second,
    // while cat.jpg has one item only. Deleting the cat and the dog thus covers both outcomes.
    text.replace(QStringLiteral("Pictures\\car.jpg"), QStringLiteral("Pictures\\dog.jpg"));
    Folder folder(cp1251(text));
    const QByteArray cat = readAll(folder.path("Pictures/cat.jpg"));
    folder.document.deleteItems(0, {0, 1});
    // The delete alone leaves the picture on disk, as Game.ini there still names it until the
    // save.
    EXPECT_TRUE(QFileInfo::exists(folder.path("Pictures/cat.jpg")));
    QString error;
    ASSERT_EQ(folder.document.save(false, &error), GameDocument::SaveResult::Saved);
    EXPECT_FALSE(QFileInfo::exists(folder.path("Pictures/cat.jpg")));
    EXPECT_TRUE(QFileInfo::exists(folder.path("Pictures/dog.jpg"))) << "still named by the car item";

    // The undo comes after the save has removed the picture, so the document must be able to bring
    // back its bytes, not just the item's lines.
    folder.document.undoStack()->undo();
    EXPECT_EQ(readAll(folder.path("Pictures/cat.jpg")), cat);
}

// Pictures dropped in are converted into the folder and added where they
// landed, as one undoable edit; files that are not pictures are reported.
TEST(GameDocumentTest, importsPicturesIntoTheFolder)
{
    Folder folder;
    QTemporaryDir source;
    // Larger than 1024 both ways and twice as wide as high, so the stored size shows that the
    // picture was both reduced and made square.
    QImage photo(3000, 1500, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    ASSERT_TRUE(photo.save(source.filePath(QStringLiteral("Большой_слон.png"))));
    // The suffix says picture and the content does not, so the file can be turned down only by
    // trying to read it.
    writeAll(source.filePath("notes.png"), "not a picture");

    QSignalSpy finished(&folder.document, &GameDocument::importFinished);
    // Position 1 puts the new item between the cat and the dog.
    folder.document.importPictures({source.filePath(QStringLiteral("Большой_слон.png")), source.filePath("notes.png")},
                                   0, 1);
    ASSERT_TRUE(finished.wait(20000));
    // The signal carries the number of pictures added, then one message for each problem: here one
    // picture went in and one file was reported.
    EXPECT_EQ(finished.at(0).at(0).toInt(), 1);
    EXPECT_EQ(finished.at(0).at(1).toStringList().size(), 1);

    const auto& items = folder.document.catalogue()[0].items;
    ASSERT_EQ(items.size(), 4u);
    // The shown name comes from the file name with its underscore turned into a space. The stored
    // file gets a lower-case Latin name instead, and .jpg in place of .png.
    EXPECT_EQ(items[1].name, QStringLiteral("Большой слон"));
    EXPECT_EQ(items[1].file, QStringLiteral("Pictures\\bolshoy_slon.jpg"));
    const QImage stored(folder.path("Pictures/bolshoy_slon.jpg"));
    EXPECT_EQ(stored.size(), QSize(1024, 1024)) << "made square, its middle cut out";

    folder.document.undoStack()->undo();
    EXPECT_EQ(folder.document.catalogue()[0].items.size(), 3u);
    // After the undo no item uses the converted picture, and it was never saved, so discarding has
    // to delete the file from the folder.
    folder.document.discardUnsavedPictures();
    EXPECT_FALSE(QFileInfo::exists(folder.path("Pictures/bolshoy_slon.jpg")));
}

// Counts far beyond what the file holds are not followed.
TEST(GameDocumentTest, readsHugeCountsOnlyAsFarAsTheFileGoes)
{
    // Only [Category1] exists, so two thousand million categories come down to one. Its highest
    // key is Item2File, so 99999999 items come down to two. Item 1 has no lines but keeps its
    // place, which leaves a.jpg at index 1.
    const editor::Catalogue catalogue = editor::readCatalogue(editor::IniText(
        "[Main]\r\nCategoryCount=2000000000\r\n[Category]\r\nCategory1ItemsCount=99999999\r\n[Category1]\r\n"
        "Item2File=a.jpg\r\n"));
    ASSERT_EQ(catalogue.size(), 1u);
    ASSERT_EQ(catalogue[0].items.size(), 2u);
    EXPECT_EQ(catalogue[0].items[1].file, QStringLiteral("a.jpg"));
}

} // namespace
