// The tools' Game.ini text: what it does not change stays byte for byte,
// and an edit changes only the line of the value the game reads.

#include "tools/editor/file_bytes.h"
#include "editor/game_ini_file.h"
#include "catalogue/ini_text.h"

#include "platform/cp1251.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

using catalogue::IniText;

QByteArray cp1251(const char* utf8)
{
    return *platform::encodeCp1251(QString::fromUtf8(utf8));
}

struct RoundTripCase {
    const char* what;
    QByteArray bytes;
};

// Files opened and saved without an edit come out identical.
TEST(IniTextTest, unchangedFilesComeBackByteForByte)
{
    const std::vector<RoundTripCase> cases = {
        {"empty file", ""},
        {"comments and blank lines", "; skin\r\n\r\n[Main]\r\n; colour\r\nTextSize=26\r\n\r\n\r\n"},
        {"repeated keys and sections", "[Main]\r\nTextSize=1\r\ntextsize=2\r\n[main]\r\nTextSize=3\r\n"},
        {"unknown sections and keys", "[Mine]\r\nWhatever = x\r\n[Main]\r\nColour=red\r\n"},
        {"missing final line break", "[Main]\r\nTextSize=26"},
        {"mixed line ends", "[Main]\nTextSize=26\r\rResult1=x\r\n"},
        {"Cyrillic text", cp1251("[Game1]\r\nInfo=Найди картинку\r\n")},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF[Main]\r\nResult1=\xD0\x94\xD0\xB0\r\n"},
        {"blanks and quotes", "  [ Main ]  \r\n  TextFont =  \"Comic Sans MS\"  \r\n"},
        {"key lines before any section", "Stray=1\r\n[Main]\r\n"},
    };
    for (const RoundTripCase& c : cases)
        EXPECT_EQ(IniText(c.bytes).bytes(), c.bytes) << c.what;
}

struct EditCase {
    const char* what;
    QByteArray before;
    QString section;
    QString key;
    QString value;
    QByteArray after;
};

// One edit changes only its line; a new key joins the end of its section, a
// new section the end of the file.
TEST(IniTextTest, anEditChangesOnlyItsLine)
{
    const std::vector<EditCase> cases = {
        {"existing value", "; c\r\n[Main]\r\nTextSize=26\r\nTextFont=Arial\r\n", "Main", "TextSize", "30",
         "; c\r\n[Main]\r\nTextSize=30\r\nTextFont=Arial\r\n"},
        {"key spelling and blanks kept", "[main]\r\n  textsize =  26\r\n", "Main", "TextSize", "30",
         "[main]\r\n  textsize =  30\r\n"},
        {"first of repeated keys, the one the game reads", "[Main]\r\nTextSize=1\r\nTextSize=2\r\n", "Main", "TextSize",
         "3", "[Main]\r\nTextSize=3\r\nTextSize=2\r\n"},
        {"first of repeated sections", "[Main]\r\nA=1\r\n[Main]\r\nA=2\r\n", "Main", "A", "3",
         "[Main]\r\nA=3\r\n[Main]\r\nA=2\r\n"},
        {"new key after the last key, before the blank line", "[Main]\r\nA=1\r\n\r\n[Game1]\r\n", "Main", "B", "2",
         "[Main]\r\nA=1\r\nB=2\r\n\r\n[Game1]\r\n"},
        {"new section at the end of a file without a final line break", "[Main]\r\nA=1", "Game1", "Repeat", "5",
         "[Main]\r\nA=1\r\n\r\n[Game1]\r\nRepeat=5\r\n"},
        {"Cyrillic value in Windows-1251", "[Main]\r\nResult1=x\r\n", "Main", "Result1", QStringLiteral("Отлично!"),
         cp1251("[Main]\r\nResult1=Отлично!\r\n")},
        {"a '[' line without ']' opens a section, as the game reads it", "[Main\r\nA=1\r\n", "Main", "A", "2",
         "[Main\r\nA=2\r\n"},
        {"UTF-8 file stays UTF-8", "\xEF\xBB\xBF[Main]\r\nResult1=x\r\n", "Main", "Result1", QStringLiteral("Да"),
         "\xEF\xBB\xBF[Main]\r\nResult1=\xD0\x94\xD0\xB0\r\n"},
    };
    for (const EditCase& c : cases) {
        IniText text(c.before);
        ASSERT_TRUE(text.setValue(c.section, c.key, c.value)) << c.what;
        EXPECT_EQ(text.bytes(), c.after) << c.what;
        EXPECT_EQ(text.value(c.section, c.key), c.value) << c.what;
    }
}

// Text the file cannot hold is refused and leaves the file as it was.
TEST(IniTextTest, refusesTextOutsideWindows1251)
{
    const QByteArray before = "[Main]\r\nResult1=x\r\n";
    IniText text(before);
    EXPECT_FALSE(text.setValue("Main", "Result1", QStringLiteral("smile \U0001F600")));
    EXPECT_FALSE(text.setValue("Main", "Result1", QStringLiteral("two\nlines")));
    EXPECT_EQ(text.bytes(), before);
}

// Removing keys and sections takes all their lines and nothing else.
TEST(IniTextTest, removesKeysAndSections)
{
    IniText text(QByteArray("[Main]\r\nA=1\r\nB=2\r\nA=3\r\n\r\n[Category2]\r\n;Name=x\r\nItem1File=a.jpg\r\n\r\n"
                            "[Game1]\r\nRepeat=5\r\n"));
    text.removeKey("main", "a");
    text.removeSection("CATEGORY2");
    EXPECT_EQ(text.bytes(), QByteArray("[Main]\r\nB=2\r\n\r\n[Game1]\r\nRepeat=5\r\n"));
    text.removeSection("Game1");
    EXPECT_EQ(text.bytes(), QByteArray("[Main]\r\nB=2\r\n"));
}

// A category's name lives in a comment below its header, which the game skips.
TEST(IniTextTest, keepsCommentValuesBelowTheHeader)
{
    IniText text(QByteArray("[Category1]\r\nItem1File=a.jpg\r\n"));
    ASSERT_TRUE(text.setCommentValue("Category1", "Name", QStringLiteral("Звери")));
    EXPECT_EQ(text.bytes(), cp1251("[Category1]\r\n;Name=Звери\r\nItem1File=a.jpg\r\n"));
    EXPECT_EQ(text.commentValue("category1", "name"), QStringLiteral("Звери"));
    ASSERT_TRUE(text.setValue("Category1", "Item2File", "b.jpg"));
    ASSERT_TRUE(text.setCommentValue("Category3", "Name", "New"));
    EXPECT_EQ(text.bytes(),
              cp1251("[Category1]\r\n;Name=Звери\r\nItem1File=a.jpg\r\nItem2File=b.jpg\r\n\r\n"
                     "[Category3]\r\n;Name=New\r\n"));
    EXPECT_FALSE(text.value("Category1", ";Name").has_value());
}

// A long run of edits on one text makes the same file as each edit made on
// a text read afresh from the bytes before it: what the text keeps to find
// its sections quickly follows every line that comes and goes.
TEST(IniTextTest, editsInARowMatchEditsOnAFreshRead)
{
    const std::vector<std::function<void(IniText&)>> edits = {
        [](IniText& t) { t.setValue("Category2", "Item1Name", "changed"); },
        [](IniText& t) { t.setValue("Category2", "Item9File", "new.jpg"); },
        [](IniText& t) { t.setValue("Category1", "Item3File", "more.jpg"); },
        [](IniText& t) { t.setCommentValue("Category3", "Name", "Birds"); },
        [](IniText& t) { t.setValue("Category5", "Item1File", "a new section.jpg"); },
        [](IniText& t) { t.removeKey("Category2", "Item1File"); },
        [](IniText& t) { t.setValue("category3", "ITEM1NAME", "case"); },
        [](IniText& t) { t.removeSection("Category1"); },
        [](IniText& t) { t.setValue("Category2", "Item2File", "after a removed section.jpg"); },
        [](IniText& t) { t.setValue("Main", "CategoryCount", "4"); },
        [](IniText& t) { t.removeSection("Main"); },
        [](IniText& t) { t.setValue("Category4", "Item1Name", "last"); },
    };
    for (const bool utf8 : {false, true}) {
        SCOPED_TRACE(utf8 ? "UTF-8" : "Windows-1251");
        QByteArray bytes = QByteArray(utf8 ? "\xEF\xBB\xBF" : "") +
            "[Main]\r\nCategoryCount=3\r\n[Category1]\r\nItem1File=a.jpg\r\n[Category2]\r\n;Name=Cars\r\n"
            "Item1File=b.jpg\r\nItem1Name=b\r\n\r\n[Category3]\r\nItem1Name=c\r\n[category2]\r\nItem1File=x\r\n";
        IniText kept(bytes);
        for (std::size_t i = 0; i < edits.size(); ++i) {
            SCOPED_TRACE(i);
            IniText fresh(kept.bytes());
            edits[i](kept);
            edits[i](fresh);
            ASSERT_EQ(kept.bytes(), fresh.bytes());
        }
    }
}

using editor_tests::readAll;
using editor_tests::writeAll;

// Saving keeps the previous file as Game.ini.bak, and a change someone else
// made since the file was read is noticed.
TEST(GameIniFileTest, savesWithBackupAndNoticesChangesOnDisk)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("Game.ini");
    writeAll(path, "[Main]\r\nA=1\r\n");

    editor::GameIniFile file(folder.path());
    QByteArray bytes;
    ASSERT_EQ(file.read(&bytes), QString());
    EXPECT_EQ(bytes, QByteArray("[Main]\r\nA=1\r\n"));
    EXPECT_EQ(file.writeRefusal(), QString());
    EXPECT_FALSE(file.changedOnDisk());

    ASSERT_TRUE(file.write("[Main]\r\nA=2\r\n", editor::GameIniFile::Conflict::Refuse).written());
    EXPECT_EQ(readAll(path), QByteArray("[Main]\r\nA=2\r\n"));
    EXPECT_EQ(readAll(path + ".bak"), QByteArray("[Main]\r\nA=1\r\n"));
    EXPECT_FALSE(file.changedOnDisk());

    writeAll(path, "[Main]\r\nA=9\r\n");
    EXPECT_TRUE(file.changedOnDisk());
    QFile::remove(path);
    EXPECT_TRUE(file.changedOnDisk());
}

// A folder without Game.ini opens as an empty file; a folder that cannot be
// written says so.
TEST(GameIniFileTest, newAndReadOnlyFolders)
{
    QTemporaryDir folder;
    editor::GameIniFile file(folder.path());
    QByteArray bytes = "x";
    EXPECT_EQ(file.read(&bytes), QString());
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_FALSE(file.changedOnDisk());

    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile probe(folder.filePath("probe"));
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        GTEST_SKIP() << "running as root: permissions do not apply";
    }
    EXPECT_NE(editor::GameIniFile(folder.path()).writeRefusal(), QString());
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace
