// A picture's recorded name (Item{I}Sound) moves, and goes, with its picture
// in the editor's catalogue edits, and undo gives back the exact file.

#include "file_bytes.h"
#include "editor/game_document.h"

#include "platform/cp1251.h"
#include "platform/ini_file.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ItemSoundsTest, aRecordingStaysWithItsPictureWhenItemsMoveOrGo)
{
    const QByteArray before = *platform::encodeCp1251(QStringLiteral(
        "[Main]\r\nCategoryCount=2\r\n[Category]\r\nCategory1ItemsCount=2\r\nCategory2ItemsCount=1\r\n"
        "[Category1]\r\nItem1File=Pictures\\cat.jpg\r\nItem1Name=Кошка\r\nItem1Sound=Sounds\\cat.ogg\r\n"
        "Item2File=Pictures\\dog.jpg\r\nItem2Name=Собака\r\n"
        "[Category2]\r\nItem1File=Pictures\\car.jpg\r\nItem1Name=Машина\r\n"));
    QTemporaryDir dir;
    editor_tests::writeAll(dir.filePath("Game.ini"), before);
    editor::GameDocument document;
    ASSERT_EQ(document.open(dir.path()), QString());

    document.moveItems(0, {0}, 1, -1); // the cat goes to the second category, after the car
    auto ini = platform::ini::Document::parse(document.text().bytes());
    EXPECT_FALSE(ini.value("Category1", "Item1Sound").has_value()) << "the dog has no recording";
    EXPECT_FALSE(ini.value("Category1", "Item2Sound").has_value());
    EXPECT_FALSE(ini.value("Category2", "Item1Sound").has_value());
    EXPECT_EQ(ini.value("Category2", "Item2Sound"), QStringLiteral("Sounds\\cat.ogg"));

    document.deleteItems(1, {1});
    ini = platform::ini::Document::parse(document.text().bytes());
    EXPECT_FALSE(ini.value("Category2", "Item2Sound").has_value()) << "deleted with its picture";

    document.undoStack()->undo();
    document.undoStack()->undo();
    EXPECT_EQ(document.text().bytes(), before);
}
