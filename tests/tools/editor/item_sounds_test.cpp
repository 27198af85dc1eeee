// A picture's recorded name (Item{I}Sound) moves, and goes, with its picture
// in the editor's catalogue edits, and undo gives back the exact file.

#include "file_bytes.h"
#include "editor/game_document.h"

#include "platform/cp1251.h"
#include "platform/ini_file.h"

#include "support/tone_wav.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// Both tests write a Game.ini into a temporary folder, open it as a GameDocument and edit it by
// category and item index. They check the outcome in the document's own bytes or catalogue,
// without a save, then undo the edits newest first and compare with the starting bytes. One
// follows an existing sound key through a move and a deletion; the other adds a sound from a file
// and removes it again.
TEST(ItemSoundsTest, aRecordingStaysWithItsPictureWhenItemsMoveOrGo)
{
    // Only the cat has a sound key, so a key found under another picture must have strayed.
    const QByteArray before = *platform::encodeCp1251(
        QStringLiteral("[Main]\r\nCategoryCount=2\r\n[Category]\r\nCategory1ItemsCount=2\r\nCategory2ItemsCount=1\r\n"
                       "[Category1]\r\nItem1File=Pictures\\cat.jpg\r\nItem1Name=Кошка\r\nItem1Sound=Sounds\\cat.ogg\r\n"
                       "Item2File=Pictures\\dog.jpg\r\nItem2Name=Собака\r\n"
                       "[Category2]\r\nItem1File=Pictures\\car.jpg\r\nItem1Name=Машина\r\n"));
    QTemporaryDir dir;
    editor_tests::writeAll(dir.filePath("Game.ini"), before);
    editor::GameDocument document;
    ASSERT_EQ(document.open(dir.path()), QString());

    // Indexes count from 0 but keys from 1, so category 0, item 0 is Item1 of Category1. The dog
    // then becomes Item1, and a sound key left behind would give it the cat's recording.
    document.moveItems(0, {0}, 1, -1); // the cat goes to the second category, after the car
    auto ini = platform::ini::Document::parse(document.text().bytes());
    EXPECT_FALSE(ini.value("Category1", "Item1Sound").has_value()) << "the dog has no recording";
    EXPECT_FALSE(ini.value("Category1", "Item2Sound").has_value());
    EXPECT_FALSE(ini.value("Category2", "Item1Sound").has_value());
    EXPECT_EQ(ini.value("Category2", "Item2Sound"), QStringLiteral("Sounds\\cat.ogg"));

    document.deleteItems(1, {1});
    // The earlier parse holds the bytes from before the deletion, so they are parsed again.
    ini = platform::ini::Document::parse(document.text().bytes());
    EXPECT_FALSE(ini.value("Category2", "Item2Sound").has_value()) << "deleted with its picture";

    // The first undo brings back the deleted cat, the second reverses the move across both
    // categories.
    document.undoStack()->undo();
    document.undoStack()->undo();
    EXPECT_EQ(document.text().bytes(), before);
}

TEST(ItemSoundsTest, aChosenSoundIsCopiedUnderALatinNameAndUndoneLikeAnyEdit)
{
    QTemporaryDir dir;
    editor_tests::writeAll(
        dir.filePath("Game.ini"),
        *platform::encodeCp1251(QStringLiteral("[Main]\r\nCategoryCount=1\r\n[Category]\r\n"
                                               "Category1ItemsCount=1\r\n[Category1]\r\n"
                                               "Item1File=Pictures\\cat.jpg\r\nItem1Name=Кошка\r\n")));
    editor_tests::writeAll(dir.filePath("Мяу.WAV"), toneWav(0.5));
    editor_tests::writeAll(dir.filePath("long.wav"), toneWav(11));
    editor::GameDocument document;
    ASSERT_EQ(document.open(dir.path()), QString());
    const QByteArray before = document.text().bytes();

    EXPECT_TRUE(document.setItemSound(0, 0, dir.filePath("long.wav")).contains("longer than 10 seconds"));
    EXPECT_EQ(document.text().bytes(), before) << "a refused sound changes nothing";

    ASSERT_EQ(document.setItemSound(0, 0, dir.filePath("Мяу.WAV")), QString());
    // A copy, since the catalogue entry is emptied by the removal and compared with this value
    // after the undo.
    const QString sound = document.catalogue()[0].items[0].sound;
    // Category 0, item 0 gives c01_01, and the extension WAV becomes lower case. The key holds a
    // backslash where the path on disk below uses a slash.
    EXPECT_EQ(sound, QStringLiteral("Sounds\\c01_01.wav"));
    EXPECT_EQ(editor_tests::readAll(dir.filePath("Sounds/c01_01.wav")), toneWav(0.5));

    ASSERT_EQ(document.removeItemSound(0, 0), QString());
    EXPECT_TRUE(document.catalogue()[0].items[0].sound.isEmpty());
    document.undoStack()->undo();
    EXPECT_EQ(document.catalogue()[0].items[0].sound, sound);
    document.undoStack()->undo();
    EXPECT_EQ(document.text().bytes(), before);
}
