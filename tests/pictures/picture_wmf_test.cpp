// WMF pictures drawn through libwmf's player into our QPainter device, from
// metafiles the tests write record by record.
#include "platform/pictures/decode_failure.h"
#include "platform/pictures/wmf_decoder.h"
#include "platform/pictures/wmf_record_check.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <initializer_list>

using platform::pictures::decodeWmf;
using platform::pictures::DecodeFailure;

namespace {

// Builds a metafile from records of 16-bit words.
class WmfWriter {
public:
    WmfWriter& record(quint16 function, std::initializer_list<int> words)
    {
        appendWord32(quint32(3 + words.size()));
        appendWord(function);
        for (int word : words)
            appendWord(quint16(word));
        return *this;
    }
    // A record whose size field says `sizeWords` whatever it holds.
    WmfWriter& rawRecord(quint32 sizeWords, quint16 function, std::initializer_list<int> words)
    {
        appendWord32(sizeWords);
        appendWord(function);
        for (int word : words)
            appendWord(quint16(word));
        return *this;
    }
    // A record whose parameters are given as bytes (an even number of them).
    WmfWriter& bytesRecord(quint16 function, const QByteArray& parameters)
    {
        appendWord32(quint32(3 + parameters.size() / 2));
        appendWord(function);
        records_ += parameters;
        return *this;
    }
    WmfWriter& text(int x, int y, const QByteArray& bytes)
    {
        QByteArray padded = bytes;
        if (padded.size() % 2)
            padded.append('\0');
        appendWord32(quint32(3 + 1 + padded.size() / 2 + 2));
        appendWord(0x0521);
        appendWord(quint16(bytes.size()));
        records_ += padded;
        appendWord(quint16(y));
        appendWord(quint16(x));
        return *this;
    }
    QByteArray file(bool withEnd = true)
    {
        if (withEnd)
            record(0x0000, {});
        QByteArray header(18, '\0');
        qToLittleEndian<quint16>(1, header.data());
        qToLittleEndian<quint16>(9, header.data() + 2);
        qToLittleEndian<quint16>(0x0300, header.data() + 4);
        qToLittleEndian<quint32>(quint32((18 + records_.size()) / 2), header.data() + 6);
        qToLittleEndian<quint16>(8, header.data() + 10);
        qToLittleEndian<quint32>(64, header.data() + 12);
        return header + records_;
    }

private:
    void appendWord(quint16 word)
    {
        char bytes[2];
        qToLittleEndian(word, bytes);
        records_.append(bytes, 2);
    }
    void appendWord32(quint32 value)
    {
        appendWord(quint16(value & 0xffff));
        appendWord(quint16(value >> 16));
    }
    QByteArray records_;
};

enum : quint16 {
    kSetWindowOrg = 0x020B,
    kSetWindowExt = 0x020C,
    kCreateBrush = 0x02FC,
    kCreatePen = 0x02FA,
    kSelectObject = 0x012D,
    kPolygon = 0x0324,
    kPolyline = 0x0325,
    kPolyPolygon = 0x0538,
    kCreateFont = 0x02FB,
    kSetTextColour = 0x0209,
};

constexpr int kNullPen = 5;

// A 100×100 window: the left half filled in an odd colour by a polygon
// without outline, an open black polyline "Λ" on the right.
WmfWriter polygonAndPolyline()
{
    WmfWriter wmf;
    wmf.record(kSetWindowOrg, {0, 0})
        .record(kSetWindowExt, {100, 100})
        .record(kCreateBrush, {0, 0x3412, 0x0056, 0}) // solid, RGB 12 34 56
        .record(kSelectObject, {0})
        .record(kCreatePen, {kNullPen, 0, 0, 0, 0})
        .record(kSelectObject, {1})
        .record(kPolygon, {4, 0, 0, 50, 0, 50, 100, 0, 100})
        .record(kCreatePen, {0, 2, 0, 0, 0}) // solid black, 2 wide
        .record(kSelectObject, {2})
        .record(kPolyline, {3, 60, 95, 80, 5, 100, 95});
    return wmf;
}

} // namespace

// Colours come out exactly as the file names them, and an open polyline is
// stroked but never filled with the selected brush.
TEST(PictureWmf, ExactColoursAndOpenPolylinesStayOpen)
{
    const platform::Picture picture = decodeWmf(polygonAndPolyline().file(), {100, 100});
    const QImage& pixels = picture.pixels;
    ASSERT_EQ(pixels.size(), QSize(100, 100));
    EXPECT_TRUE(picture.reduced);
    EXPECT_EQ(pixels.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(pixels.pixel(25, 50), qRgb(0x12, 0x34, 0x56));
    EXPECT_EQ(qAlpha(pixels.pixel(80, 70)), 0) << "the inside of the polyline was filled";
    int stroked = 0;
    for (int y = 0; y < 100; ++y)
        stroked += qAlpha(pixels.pixel(70, y)) > 0 ? 1 : 0;
    EXPECT_GT(stroked, 0) << "the polyline was not drawn";
}

// Drawn larger, the picture is drawn again as vectors: the fill still has
// its exact colour and the edge is where it belongs.
TEST(PictureWmf, DrawnAtTheShownSize)
{
    const QImage pixels = decodeWmf(polygonAndPolyline().file(), {400, 200}).pixels;
    ASSERT_EQ(pixels.size(), QSize(400, 200));
    EXPECT_EQ(pixels.pixel(190, 100), qRgb(0x12, 0x34, 0x56));
    EXPECT_EQ(qAlpha(pixels.pixel(210, 100)), 0);
}

// Large drawings after the program has used Qt's worker threads: the helper
// process must not wait for threads that only exist in the program.
TEST(PictureWmf, LargeDrawingAfterQtWorkerThreadsRan)
{
    QImage warmUp(2000, 2000, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&warmUp);
    QLinearGradient gradient(0, 0, 2000, 2000);
    gradient.setColorAt(0, Qt::red);
    gradient.setColorAt(1, Qt::blue);
    painter.fillRect(warmUp.rect(), gradient);
    painter.end();
    // Scaling and converting a large image run on Qt's worker threads, which
    // then stay waiting for more work.
    const QImage scaled = warmUp.scaled(1500, 1500, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage converted = scaled.convertToFormat(QImage::Format_RGB888);
    ASSERT_FALSE(converted.isNull());

    const QImage pixels = decodeWmf(polygonAndPolyline().file(), {2000, 2000}).pixels;
    ASSERT_EQ(pixels.size(), QSize(2000, 2000));
    EXPECT_EQ(pixels.pixel(500, 1000), qRgb(0x12, 0x34, 0x56));

    // A real clip-art file with pattern-filled shapes, whose fills Qt spreads
    // over its worker threads.
    const QByteArray corpus = qgetenv("PG_CORPUS_DIR").isEmpty() ? QByteArray(PG_CORPUS_DIR) : qgetenv("PG_CORPUS_DIR");
    QFile clipArt(QString::fromLocal8Bit(corpus) + QStringLiteral("/wmf/good/fulltest.wmf"));
    if (!clipArt.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "picture corpus not found";
    EXPECT_FALSE(decodeWmf(clipArt.readAll(), {1200, 1200}).pixels.isNull());
}

// Text in a Cyrillic font is decoded from Windows-1251 and drawn, also when
// the metafile spaces its characters out.
TEST(PictureWmf, TextIsDrawn)
{
    QByteArray font(18, '\0');
    qToLittleEndian<qint16>(-40, font.data()); // 40 units tall
    qToLittleEndian<quint16>(400, font.data() + 8);
    font[13] = char(204); // Russian character set
    font += QByteArray("Arial").leftJustified(32, '\0');
    const QByteArray cat("\xca\xee\xf2"); // "Кот" in Windows-1251
    // ExtTextOut: y, x, count, options, the characters (padded), each one's advance.
    QByteArray spaced;
    for (const int word : {70, 20, 3, 0}) {
        char pair[2];
        qToLittleEndian<quint16>(quint16(word), pair);
        spaced.append(pair, 2);
    }
    spaced += cat + QByteArray(1, '\0');
    for (int i = 0; i < 3; ++i) {
        char pair[2];
        qToLittleEndian<quint16>(40, pair);
        spaced.append(pair, 2);
    }
    for (const bool withSpacing : {false, true}) {
        SCOPED_TRACE(withSpacing ? "ExtTextOut with spacing" : "TextOut");
        WmfWriter wmf;
        wmf.record(kSetWindowOrg, {0, 0})
            .record(kSetWindowExt, {200, 100})
            .record(kCreateBrush, {0, 0xffff, 0x00ff, 0})
            .record(kSelectObject, {0})
            .record(kPolygon, {4, 0, 0, 200, 0, 200, 100, 0, 100}) // white ground, fixes the extent
            .bytesRecord(kCreateFont, font)
            .record(kSelectObject, {1})
            .record(kSetTextColour, {0, 0});
        if (withSpacing)
            wmf.bytesRecord(0x0a32, spaced);
        else
            wmf.text(20, 70, cat);
        const QByteArray file = wmf.file();

        const QImage pixels = decodeWmf(file, {200, 100}).pixels;
        int dark = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                dark += qGray(pixels.pixel(x, y)) < 128 && qAlpha(pixels.pixel(x, y)) > 0 ? 1 : 0;
        EXPECT_GT(dark, 20) << "no text was drawn";
    }
}

// The writer's header declares 8 objects; this creates 9 without deleting.
QByteArray moreObjectsThanDeclared()
{
    WmfWriter wmf;
    for (int i = 0; i < 9; ++i)
        wmf.record(kCreatePen, {0, 1, 0, 0, 0});
    return wmf.file();
}

struct DamagedWmf {
    const char* name;
    QByteArray bytes;
};

// Records that lie about their contents are refused before libwmf plays
// them. The corpus's evil_poly_extreme.wmf (a public proof of concept of a
// libwmf polygon overflow) is of this family: huge point counts in small
// records; it draws harmlessly once the counts are checked.
TEST(PictureWmf, LyingRecordsAreRefusedBeforePlaying)
{
    const DamagedWmf cases[] = {
        {"empty", QByteArray()},
        {"not a metafile", QByteArray("this is a readme, not a picture")},
        {"polygon claims 32767 points", WmfWriter().record(kPolygon, {32767, 0, 0, 10, 10}).file()},
        {"polyline claims 65535 points", WmfWriter().record(kPolyline, {65535, 0, 0}).file()},
        {"polypolygon counts overflow", WmfWriter().record(kPolyPolygon, {2, 65535, 65535, 0, 0, 1, 1}).file()},
        {"polypolygon with no polygons", WmfWriter().record(kPolyPolygon, {0}).file()},
        {"record size zero", WmfWriter().rawRecord(0, kPolygon, {}).file()},
        {"record past the end", WmfWriter().rawRecord(0x7fffffff, kPolygon, {3, 0, 0}).file(false)},
        {"text longer than its record", WmfWriter().record(0x0521, {200, 0x4141}).file()},
        {"exttextout longer than its record", WmfWriter().record(0x0a32, {0, 0, 500, 0, 0x4141}).file()},
        // Found by fuzzing: libwmf played record type 0x60FB as a font and
        // then measured text with a wild face-name pointer.
        {"unknown record type", WmfWriter().record(0x60FB, {0, 0, 0, 0, 0, 0, 0, 0, 0}).file()},
        {"more objects than the header declares", moreObjectsThanDeclared()},
        {"object number past the table", WmfWriter().record(kSelectObject, {8}).file()},
        // Found by fuzzing: selecting a slot that holds no object made libwmf
        // measure text with a wild face-name pointer.
        {"selecting an empty slot", WmfWriter().record(kSelectObject, {2}).file()},
        {"selecting a deleted object",
         WmfWriter().record(kCreatePen, {0, 1, 0, 0, 0}).record(0x01F0, {0}).record(kSelectObject, {0}).file()},
    };
    for (const DamagedWmf& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_THROW(decodeWmf(row.bytes, {64, 64}), DecodeFailure);
    }
}

// A metafile cut before its end record is refused by libwmf, cleanly.
TEST(PictureWmf, MissingEndRecordFailsCleanly)
{
    EXPECT_THROW(decodeWmf(polygonAndPolyline().file(false), {100, 100}), DecodeFailure);
}

// Found by fuzzing (a 3 KB variant of fulltest.wmf): a font deleted while
// selected, its slot taken by a pen, then text. libwmf keeps the dangling
// font and reads a face name through the pen's bytes. The helper process
// takes the fault; the program gets a picture or a clean failure.
TEST(PictureWmf, TextWithADeletedSelectedFontDoesNotTakeTheProgramDown)
{
    QByteArray font(18, '\0');
    qToLittleEndian<qint16>(-20, font.data());
    font += QByteArray("Times New Roman").leftJustified(32, '\0');
    WmfWriter wmf;
    wmf.record(kSetWindowOrg, {0, 0})
        .record(kSetWindowExt, {100, 100})
        .bytesRecord(kCreateFont, font)
        .record(kSelectObject, {0})
        .record(0x01F0, {0}) // delete the selected font
        .record(kCreatePen, {0, 0x4141, 0x4141, 0x4141, 0x4141}) // its slot, other bytes
        .text(10, 50, QByteArray("Hi"));
    try {
        decodeWmf(wmf.file(), {100, 100});
    } catch (const DecodeFailure& failure) {
        EXPECT_FALSE(failure.reason().isEmpty());
    }
}

namespace {

// Points the program at another metafile helper for as long as it lives.
class HelperReplaced {
public:
    explicit HelperReplaced(const QString& path) : previous_(qgetenv("PICTURE_GAMES_METAFILE_HELPER"))
    {
        qputenv("PICTURE_GAMES_METAFILE_HELPER", QFile::encodeName(path));
    }
    ~HelperReplaced() { qputenv("PICTURE_GAMES_METAFILE_HELPER", previous_); }

private:
    QByteArray previous_;
};

QString writeScript(const QTemporaryDir& folder, const char* name, const QByteArray& body)
{
    const QString path = folder.filePath(QLatin1String(name));
    QFile script(path);
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n" + body + "\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

// A helper that is missing, cannot run or is killed is a broken
// installation, named with its path, never a damaged picture; one that
// writes more than the shown size needs is stopped there.
TEST(PictureWmf, HelperFaultsAreToldApartFromDamagedPictures)
{
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("picture-games-metafile"));
    const QString notExecutable = folder.filePath(QStringLiteral("not-executable"));
    {
        QFile file(notExecutable);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
    }
    const QString killed = writeScript(folder, "killed", "kill -KILL $$");
    const QString flooding = writeScript(folder, "flooding", "exec cat /dev/zero");
    const struct {
        const char* name;
        QString helper;
        const char* reason;
        bool namesHelper;
    } cases[] = {
        {"missing", missing, "the program is not installed completely", true},
        {"not executable", notExecutable, "the program is not installed completely", true},
        {"killed", killed, "the program is not installed completely", true},
        {"flooding", flooding, "damaged WMF data: libwmf produced too much data", false},
    };
    const QByteArray metafile = polygonAndPolyline().file();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const HelperReplaced replaced(row.helper);
        try {
            decodeWmf(metafile, {64, 64});
            ADD_FAILURE() << "drawn";
        } catch (const DecodeFailure& failure) {
            EXPECT_TRUE(failure.reason().startsWith(QLatin1String(row.reason))) << failure.reason().toStdString();
            EXPECT_EQ(failure.reason().contains(row.helper), row.namesHelper) << failure.reason().toStdString();
        }
    }
}
