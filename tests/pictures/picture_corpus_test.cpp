// Walks the shared picture corpus: good files decode, broken ones decode or
// fail with a PictureLoadError, and none crashes or hangs.
#include "platform/load_error.h"
#include "platform/picture.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <gtest/gtest.h>

namespace {

QString corpusDir()
{
    const QByteArray fromEnvironment = qgetenv("PG_CORPUS_DIR");
    return fromEnvironment.isEmpty() ? QStringLiteral(PG_CORPUS_DIR) : QString::fromLocal8Bit(fromEnvironment);
}

enum class Expect { Decodes, DecodesOrFailsCleanly };

struct CorpusFolder {
    const char* folder;
    Expect expect;
};

const CorpusFolder kFolders[] = {
    {"bmp/good", Expect::Decodes},
    {"bmp/questionable", Expect::DecodesOrFailsCleanly},
    {"bmp/bad", Expect::DecodesOrFailsCleanly},
    {"ico/good", Expect::Decodes},
    {"ico/bad", Expect::DecodesOrFailsCleanly},
    {"wmf/good", Expect::Decodes},
    {"wmf/bad", Expect::DecodesOrFailsCleanly},
    {"emf/good", Expect::Decodes},
    {"emf/bad", Expect::DecodesOrFailsCleanly},
    {"jpeg", Expect::Decodes},
};

// Files in good folders that are refused, cleanly, for a known reason.
const char* const kKnownRefusals[] = {
    // 12-bit samples; this libjpeg build reads 8-bit only.
    "jpeg/monkey12.jpg",
    // A text file (a readme) that happens to end in .wmf.
    "wmf/good/Readme.wmf",
    // libwmf's player stops on a record libUEMF writes ("unexpectedly short"),
    // with its own devices too.
    "wmf/good/test_libuemf_ref.wmf",
};

bool isKnownRefusal(const QString& file)
{
    for (const char* known : kKnownRefusals) {
        if (file.endsWith(QLatin1String(known)))
            return true;
    }
    return false;
}

QStringList filesIn(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

} // namespace

// Every corpus file loads as its folder promises. (A file that made a reader
// hang would stop the run at the test's time limit.)
TEST(PictureCorpus, EveryFileLoadsOrFailsCleanly)
{
    if (!QDir(corpusDir()).exists())
        GTEST_SKIP() << "picture corpus not found at " << corpusDir().toStdString();
    for (const CorpusFolder& row : kFolders) {
        for (const QString& file : filesIn(corpusDir() + QLatin1Char('/') + QLatin1String(row.folder))) {
            SCOPED_TRACE(file.toStdString());
            for (const QSize shown : {QSize(), QSize(120, 90)}) {
                try {
                    const platform::Picture picture = platform::loadPicture(file, shown);
                    EXPECT_FALSE(picture.isNull());
                    EXPECT_TRUE(picture.pixels.format() == QImage::Format_RGB32 ||
                                picture.pixels.format() == QImage::Format_ARGB32_Premultiplied);
                } catch (const platform::PictureLoadError& error) {
                    const bool refusalAllowed = row.expect == Expect::DecodesOrFailsCleanly || isKnownRefusal(file);
                    EXPECT_TRUE(refusalAllowed) << error.message().toStdString();
                    EXPECT_FALSE(error.reason().isEmpty());
                }
            }
        }
    }
}

// Good BMPs decode to the same pixels as Qt's own reader guessing the format.
TEST(PictureCorpus, GoodBmpPixelsMatchQtsOwnDecode)
{
    const QString folder = corpusDir() + QStringLiteral("/bmp/good");
    if (!QDir(folder).exists())
        GTEST_SKIP() << "picture corpus not found at " << corpusDir().toStdString();
    for (const QString& file : filesIn(folder)) {
        SCOPED_TRACE(file.toStdString());
        const QImage reference(file);
        ASSERT_FALSE(reference.isNull());
        const QImage ours = platform::loadPicture(file).pixels;
        EXPECT_EQ(ours.convertToFormat(QImage::Format_ARGB32), reference.convertToFormat(QImage::Format_ARGB32));
    }
}

// The twelve-bit JPEG is refused with a message that says why.
TEST(PictureCorpus, TwelveBitJpegIsRefusedClearly)
{
    const QString file = corpusDir() + QStringLiteral("/jpeg/monkey12.jpg");
    if (!QFile::exists(file))
        GTEST_SKIP() << "picture corpus not found at " << corpusDir().toStdString();
    try {
        platform::loadPicture(file);
        SUCCEED() << "this libjpeg decodes 12-bit data";
    } catch (const platform::PictureLoadError& error) {
        EXPECT_TRUE(error.reason().contains(QLatin1String("precision 12"))) << error.reason().toStdString();
    }
}
