// The checker on the optional sound keys: each fault a warning at its line,
// a sound that plays within the limits not at all.

#include "check_ini/ini_checker.h"
#include "support/tone_wav.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives the checker one INI text and a folder with a good, an overlong and a broken sound, then
// compares the findings with a fixed list. They are filtered into tuples of key, line and message
// and matched by position, so their number and order are part of the check.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(SoundChecksTest, MissingBrokenLongAndLargeSoundsAreWarnedAboutAtTheirLines)
{
    QTemporaryDir dir;
    // The INI names this file as RIGHT.WAV. No finding for RightSound is expected, so the name has
    // to match despite its case.
    writeFile(dir.filePath("right.wav"), toneWav(0.5));
    writeFile(dir.filePath("long.wav"), toneWav(11, 440, 48000)); // 11 s, about 1 MB
    writeFile(dir.filePath("broken.ogg"), QByteArray("OggS not really", 15));
    const QByteArray ini = "[Main]\r\n"
                           "RightSound=RIGHT.WAV\r\n"
                           "WrongSound=gone.wav\r\n"
                           "CategoryCount=1\r\n"
                           "Feedback=2\r\n"
                           "[Category]\r\nCategory1ItemsCount=3\r\n"
                           "[Category1]\r\n"
                           "Item1Sound=long.wav\r\n"
                           "Item2Sound=broken.ogg\r\n"
                           "Item3Sound=\r\n"
                           "[Access]\r\nSoundsAlways=yes\r\nRecordedNames=off\r\n";
    std::vector<std::tuple<QString, int, QString>> sounds; // key, line, message
    for (const check_ini::Finding& finding : check_ini::checkGameIni(ini, dir.path())) {
        if (finding.key.contains(QLatin1String("Sound")) || finding.key == QLatin1String("RecordedNames") ||
            finding.key == QLatin1String("Feedback"))
            sounds.emplace_back(finding.key, finding.line, finding.message);
        if (finding.key.contains(QLatin1String("Sound")) || finding.message.contains(QLatin1String("not read"))) {
            EXPECT_EQ(finding.severity, check_ini::Severity::Warning) << finding.message.toStdString();
        }
    }
    // Stops here on a wrong count, because the indexed reads below would run past the end of a
    // shorter list.
    ASSERT_EQ(sounds.size(), 7u);
    const auto expect = [&](size_t at, const char* key, int line, const char* words) {
        EXPECT_EQ(std::get<0>(sounds[at]), QLatin1String(key));
        EXPECT_EQ(std::get<1>(sounds[at]), line);
        EXPECT_TRUE(std::get<2>(sounds[at]).contains(QLatin1String(words))) << std::get<2>(sounds[at]).toStdString();
    };
    // The [Access] findings come before those of [Main], so the order is not that of the lines.
    // Item1Sound appears twice because size and length are reported separately.
    expect(0, "SoundsAlways", 13, "only 1 switches it on");
    expect(1, "RecordedNames", 14, "only 0 switches it off");
    expect(2, "Feedback", 5, "play alone");
    expect(3, "WrongSound", 3, "not found");
    expect(4, "Item1Sound", 9, "above 1024 KB");
    expect(5, "Item1Sound", 9, "lasts over 10 s");
    expect(6, "Item2Sound", 10, "cannot be played");
}
