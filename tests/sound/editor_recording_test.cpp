// The editor records a picture's name from the sound server's default input,
// here the test server's tone generator.

#include "editor/game_document.h"
#include "editor/sound_recorder.h"
#include "platform/cp1251.h"
#include "platform/sound_probe.h"
#include "platform/system_sound_player.h"
#include "rules/sound_limits.h"
#include "sound/sink_watch.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A fatal assertion needs a void function and leaves only this helper; the calling test runs
    // on, marked as failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The loudest sample of a 16-bit WAV file's data, 0 to 32767.
int peakOf(const QByteArray& wav)
{
    int peak = 0;
    // The samples are taken to start after a 44-byte header. A shorter file makes the loop bound
    // zero or negative, so its peak is 0.
    const auto* samples = reinterpret_cast<const qint16*>(wav.constData() + 44);
    for (qsizetype i = 0; i < (wav.size() - 44) / 2; ++i)
        peak = std::max(peak, std::abs(int(samples[i])));
    return peak;
}

} // namespace

TEST(EditorRecordingTest, ARecordedNameIsPlayableWithinTheLimitsAndUndoRemovesIt)
{
    // An empty reason means that recording is possible; without an input the rest of the test has
    // nothing to measure.
    ASSERT_EQ(editor::SoundRecorder::unavailableReason(), QString()) << "the tone generator is an input";
    QTemporaryDir dir;
    writeAll(
        dir.filePath("Game.ini"),
        *platform::encodeCp1251(QStringLiteral("[Main]\r\nCategoryCount=1\r\n[Category]\r\nCategory1ItemsCount=1\r\n"
                                               "[Category1]\r\nItem1File=Pictures\\cat.jpg\r\nItem1Name=Кошка\r\n")));
    platform::SystemSoundPlayer player;
    editor::SoundRecorder recorder(QStringLiteral("Кошка"), player);
    recorder.startRecording();
    // Recording goes on while the event loop runs. The take must exceed 1000 ms below, which
    // leaves up to 500 ms for the input to start.
    SinkWatch::settle(1500);
    recorder.stopRecording();

    const QString take = recorder.recordingFile();
    ASSERT_FALSE(take.isEmpty());
    const platform::SoundProbe probe = platform::probeSound(take);
    EXPECT_TRUE(probe.playable) << probe.error.toStdString();
    EXPECT_GT(probe.durationMs, 1000) << "the whole take, not a scrap of it";
    EXPECT_LE(probe.durationMs, rules::kLongestSoundMs);
    EXPECT_LE(QFileInfo(take).size(), rules::kLargestSoundBytes);
    EXPECT_GT(peakOf(readAll(take)), 1000) << "the tone was heard";
    // The watch begins after the recording is over, so the one stream it waits for comes from
    // play().
    SinkWatch watch;
    player.play(take); // Listen
    EXPECT_TRUE(watch.waitForStarted(1));
    // Two seconds of event loop cover the take of about 1.5 seconds, so a failure during playback
    // can still reach failedFiles().
    SinkWatch::settle(2000);
    EXPECT_TRUE(player.failedFiles().isEmpty());

    editor::GameDocument document;
    ASSERT_EQ(document.open(dir.path()), QString());
    // The text is kept byte for byte, so the last check shows that undo restores the file's exact
    // form and not just the missing sound.
    const QByteArray before = document.text().bytes();
    ASSERT_EQ(document.setItemSound(0, 0, take), QString());
    // The take is copied into the game's folder under numbers counted from 1: indices 0, 0 become
    // c01_01.
    EXPECT_EQ(readAll(dir.filePath("Sounds/c01_01.wav")), readAll(take));
    document.undoStack()->undo();
    EXPECT_TRUE(document.catalogue()[0].items[0].sound.isEmpty());
    EXPECT_EQ(document.text().bytes(), before);
}
