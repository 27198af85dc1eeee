// The checker on files the game cannot read as written: encodings other
// than Windows-1251 and UTF-8, and picture paths holding a NUL byte.

#include "check_ini/ini_checker.h"

#include <QDir>
#include <QImage>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kIni = QStringLiteral("[Main]\r\nCategoryCount=8\r\nResult1=Отлично!\r\n");

QByteArray encoded(const QString& text, QStringConverter::Encoding encoding, bool withMark)
{
    QStringEncoder encoder(encoding, withMark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encoder.encode(text);
}

bool anyFindingSays(const check_ini::Findings& findings, const QString& text)
{
    return std::any_of(findings.begin(), findings.end(),
                       [&](const check_ini::Finding& finding) { return finding.message.contains(text); });
}

// Each file names its encoding once; Windows-1251 text that happens to start
// with the bytes of a byte-order mark ("яю") is not taken for UTF-16.
TEST(CheckIniHostileTest, EncodingsTheGameCannotReadAreNamed)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* named; // nullptr: no word about the encoding
    };
    const Case cases[] = {
        {"UTF-16 little-endian with a mark", encoded(kIni, QStringConverter::Utf16LE, true), "UTF-16"},
        {"UTF-16 big-endian with a mark", encoded(kIni, QStringConverter::Utf16BE, true), "UTF-16"},
        {"UTF-16 without a mark", encoded(kIni, QStringConverter::Utf16LE, false), "UTF-16"},
        {"UTF-32 with a mark", encoded(kIni, QStringConverter::Utf32LE, true), "UTF-32"},
        {"two UTF-8 marks", "\xEF\xBB\xBF" + encoded(kIni, QStringConverter::Utf8, true), "two byte-order marks"},
        {"Windows-1251 starting with \"яю\"", QByteArray("\xFF\xFE=1\r\n[Main]\r\nCategoryCount=8\r\n"), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const check_ini::Findings findings = check_ini::checkGameIni(c.bytes, QDir::tempPath());
        if (c.named) {
            EXPECT_TRUE(anyFindingSays(findings, QLatin1String(c.named)));
        } else {
            EXPECT_FALSE(anyFindingSays(findings, QLatin1String("UTF-16")));
            EXPECT_FALSE(anyFindingSays(findings, QLatin1String("byte-order")));
        }
    }
}

// A NUL byte in a picture path is a finding naming it; the file before the
// NUL is not reported as found.
TEST(CheckIniHostileTest, NulInAPicturePathIsAFinding)
{
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("Pictures"));
    QImage tile(8, 8, QImage::Format_RGB32);
    tile.fill(Qt::red);
    ASSERT_TRUE(tile.save(folder.filePath(QStringLiteral("Pictures/Tile.bmp")), "BMP"));
    const QByteArray ini = QByteArray("[Main]\r\nBackGroundPicture=Pictures\\Tile.bmp") + '\0' + ".jpg\r\n";

    const check_ini::Findings findings = check_ini::checkGameIni(ini, folder.path());

    const auto nul = std::find_if(findings.begin(), findings.end(), [](const check_ini::Finding& finding) {
        return finding.message.contains(QLatin1String("NUL"));
    });
    ASSERT_NE(nul, findings.end());
    EXPECT_EQ(nul->severity, check_ini::Severity::Error);
    EXPECT_EQ(nul->key, QStringLiteral("BackGroundPicture"));
    EXPECT_EQ(nul->line, 2);
    EXPECT_FALSE(anyFindingSays(findings, QLatin1String("found as")));
}

} // namespace
