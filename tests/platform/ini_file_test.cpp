/*
 * Checks the ini reader from number conversion up to whole files. Tables of cases pair an input
 * with the expected answer, where nullopt means no such value or not a number. The lookup table is
 * put through four routes, a fresh read from disk, a parsed document, an index over one section
 * and an indexed file, and these must agree row by row. Separate tests cover what the parsed form
 * keeps beyond the lookups, namely duplicates and line numbers, and that a changed file is read
 * again.
 */
#include "platform/ini_file.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>

namespace {

using platform::ini::Document;
using platform::ini::readValue;
using platform::ini::toInteger;

// A failed ASSERT returns from this helper only, so the calling test carries on and reports its
// own mismatch as well. The file is closed when the helper returns, so the bytes are on disk
// before the caller reads them.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Decimal and hexadecimal have different limits. Decimal must fit the signed range, so 2147483648
// gives nullopt, while hexadecimal fills 32 bits as a pattern, so $FFFFFFFF is -1 and $80000000 is
// the minimum. A sign is applied after that: -$80000000 negates the minimum, which in 32 bits is
// the minimum again. Leading zeros don't count towards the width, blanks are accepted before the
// number but not after it, and at least one digit must follow a prefix.
TEST(IniToInteger, ConvertsLikeStrToInt)
{
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    const struct {
        const char* text;
        std::optional<std::int32_t> expected;
    } cases[] = {
        {"0", 0},
        {"42", 42},
        {"007", 7},
        {"+5", 5},
        {"-5", -5},
        {"  12", 12},
        {"\t-3", -3},
        {"16711680", 16711680},
        {"2147483647", kMax},
        {"-2147483648", kMin},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"$FF", 255},
        {"$ff", 255},
        {"xFF", 255},
        {"XfF", 255},
        {"0xFF", 255},
        {"0XFF", 255},
        {"$FF0000", 16711680},
        {"$FFFFFFFF", -1},
        {"$7FFFFFFF", kMax},
        {"$80000000", kMin},
        {"$000000001", 1},
        {"$100000000", std::nullopt},
        {"-$10", -16},
        {"-$80000000", kMin},
        {"+0x10", 16},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"five", std::nullopt},
        {"5x", std::nullopt},
        {"5 ", std::nullopt},
        {"1 2", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"x", std::nullopt},
        {"$G", std::nullopt},
        {"+-5", std::nullopt},
        {"1.5", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(toInteger(QString::fromLatin1(c.text)), c.expected);
    }
}

TEST(IniLookup, ReadsValuesLikeTheWindowsProfileApi)
{
    // Longer than the 2047 characters a lookup returns, so the row that uses it expects the first
    // 2047 of 3000.
    const QString longValue(3000, u'v');
    // The file is held as raw bytes because the rows differ in encoding: the Windows-1251 row
    // spells its Cyrillic in single bytes, the last row in UTF-8 after a byte order mark. An
    // expected empty string differs from nullopt: "k=" has a value that is empty, while a line
    // without "=" defines no key.
    const struct {
        const char* name;
        QByteArray file;
        QString section;
        QString key;
        std::optional<QString> expected;
    } cases[] = {
        {"names ignore case", "[main]\nbackgroundpicture=bg.jpg\n", "Main", "BackGroundPicture", "bg.jpg"},
        {"blanks around value", "[a]\nk= \t v a l \t \n", "a", "k", "v a l"},
        {"double quotes", "[a]\nk= \"x y \" \n", "a", "k", "x y "},
        {"single quotes", "[a]\nk='x'\n", "a", "k", "x"},
        {"mismatched quotes", "[a]\nk=\"x'\n", "a", "k", "\"x'"},
        {"lone quote", "[a]\nk=\"\n", "a", "k", "\""},
        {"empty value", "[a]\nk=\n", "a", "k", ""},
        {"long value cut", "[a]\nk=" + QByteArray(3000, 'v') + "\n", "a", "k", longValue.left(2047)},
        {"comment lines", "[a]\n;k=1\n  ; k=2\nk=3\n", "a", "k", "3"},
        {"hash kept", "[a]\nk=red #1 ; not a comment\n", "a", "k", "red #1 ; not a comment"},
        {"first = splits", "[a]\nk=x=y\n", "a", "k", "x=y"},
        {"text after header", "[Main] trailing\nk=1\n", "main", "k", "1"},
        {"text after header is not in the name", "[Main] trailing\nk=1\n", "Main] trailing", "k", std::nullopt},
        {"blanks in header", "  [ Main ]\nk=1\n", "main", "k", "1"},
        {"unterminated header", "[Main   \nk=1\n", "main", "k", "1"},
        {"unterminated header with blanks", " \t[ Main \t\r\nk=1\r\n", "main", "k", "1"},
        {"unterminated header ends the section before", "[a]\nj=1\n[b\nk=2\n", "a", "k", std::nullopt},
        {"unterminated header keeps all of its line", "[Main ; note\nk=1\n", "Main ; note", "k", "1"},
        {"unterminated header is not a key", "[a]\n[k=1\n", "a", "k", std::nullopt},
        {"empty name", "[a]\n[]\nk=1\n", "", "k", "1"},
        {"lone bracket opens an empty name", "[a]\n[\nk=1\n", "", "k", "1"},
        {"lone bracket ends the section before", "[a]\n [ \nk=1\n", "a", "k", std::nullopt},
        {"CR ends", "[a]\rj=0\rk=1\r[b]\rk=2", "a", "k", "1"},
        {"LF ends", "[a]\nj=0\nk=1\n[b]\nk=2", "b", "k", "2"},
        {"CRLF ends", "[a]\r\nj=0\r\nk=1\r\n", "a", "k", "1"},
        {"mixed ends", "[a]\r\nj=0\rk=1\n[b]\r\nk=2\n", "b", "k", "2"},
        {"blanks around key", "[a]\n \t k \t= 1\n", "a", "k", "1"},
        {"line without =", "[a]\nk\nk 1\n", "a", "k", std::nullopt},
        {"first equal key wins", "[a]\nK=1\nk=2\n", "a", "k", "1"},
        {"first equal section only", "[a]\nj=1\n[b]\n[A]\nk=2\n", "a", "k", std::nullopt},
        {"key before any section", "k=1\n[a]\nj=2\n", "a", "k", std::nullopt},
        {"missing section", "[a]\nk=1\n", "b", "k", std::nullopt},
        {"missing key", "[a]\nk=1\n", "a", "j", std::nullopt},
        {"Windows-1251", "[\xC8\xE3\xF0\xE0]\n\xC8\xEC\xFF=\xC8\xE3\xF0\xE0\n", "игра", "ИМЯ", "Игра"},
        {"UTF-8 with BOM", "\xEF\xBB\xBF[Игра]\nИмя=Игра\n", "Игра", "Имя", "Игра"},
    };

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("test.ini");
    // The rows share one path, so each write replaces the file that the previous row was read
    // from.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(path, c.file);
        EXPECT_EQ(readValue(path, c.section, c.key), c.expected);
        // For rows whose section doesn't exist, the section index is built from a search that
        // found nothing and must still answer nullopt.
        const Document document = Document::parse(c.file);
        EXPECT_EQ(document.value(c.section, c.key), c.expected);
        // The indexes a large catalogue is read through answer the same.
        EXPECT_EQ(platform::ini::SectionIndex(document.firstSection(c.section)).value(c.key), c.expected);
        EXPECT_EQ(platform::ini::IndexedFile::parse(c.file).value(c.section, c.key), c.expected);
    }
    // A file that isn't there gives the same answer as a missing key, not an error.
    EXPECT_EQ(readValue(dir.filePath("missing.ini"), "a", "k"), std::nullopt);
}

TEST(IniParse, KeepsDuplicatesWithLineNumbers)
{
    const Document document = Document::parse("k=0\n[a]\r\nk=1\r;c\nk=2\n[A]\nk=3\n");
    // [a] and [A] stay separate here, although a lookup by name stops at the first. The size is
    // asserted because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(document.sections().size(), 2u);
    const auto& first = document.sections()[0];
    EXPECT_EQ(first.name, "a");
    EXPECT_EQ(first.line, 2);
    ASSERT_EQ(first.entries.size(), 2u);
    EXPECT_EQ(first.entries[0].value, "1");
    EXPECT_EQ(first.entries[0].line, 3);
    EXPECT_EQ(first.entries[1].value, "2");
    EXPECT_EQ(first.entries[1].line, 5);
    EXPECT_EQ(document.sections()[1].line, 6);
    EXPECT_EQ(document.sections()[1].entries.at(0).line, 7);
}

TEST(IniReadValue, ReadsTheFileAfreshOnEveryCall)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("game.ini");

    writeFile(path, "[Main]\nLevel=1\n");
    const QDateTime firstWritten = QFileInfo(path).lastModified();
    EXPECT_EQ(readValue(path, "Main", "Level"), "1");
    // An edit of the same size within the same second still shows: nothing
    // is kept by the file's size and time.
    writeFile(path, "[Main]\nLevel=2\n");
    QFile file(path);
    // ReadWrite opens the file without truncating it, so the new text stays while its time is set
    // back.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(firstWritten, QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(readValue(path, "Main", "Level"), "2");
}

} // namespace
