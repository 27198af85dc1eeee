// Real sound: the game's streams on a sound server of the test's own, with a
// null sink (see scripts/with-sound-server.sh).

#include "platform/system_sound_player.h"
#include "sound/sink_watch.h"
#include "support/tone_wav.h"
#include "ui/access_test.h"

#include <QFile>

namespace {

class RealSoundTest : public AccessTest {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so nothing is played without
        // the server.
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("PULSE_SERVER"))
            << "run through scripts/with-sound-server.sh, which starts the sound server";
        ASSERT_TRUE(watch.running()) << "pactl is missing";
    }
    // The file is closed as the function returns, so the bytes are written out before a caller
    // uses the path.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // started() is a running total: a test notes it before an action and waits for a higher
    // number.
    SinkWatch watch;
};

} // namespace

TEST_F(RealSoundTest, APlayableFileIsHeardAndABrokenOneIsSkippedAndLoggedOnce)
{
    // The length is given because the text holds zero bytes; without it the array would end after
    // \x10, at 5 bytes instead of 24.
    const QString broken = writeFile("broken.wav", QByteArray("RIFF\x10\0\0\0WAVEjunkjunkjunk", 24));
    platform::SystemSoundPlayer player;
    player.play(broken);
    // The failure arrives some time after play() returns, so it is polled for; if 30 seconds pass
    // without one, the check of failedFiles() below fails instead of the test hanging.
    const QDeadlineTimer deadline(30000);
    while (player.failedFiles().isEmpty() && !deadline.hasExpired())
        SinkWatch::settle(50);
    // The second play must add neither a second entry nor a stream, and the pause gives either one
    // time to show up.
    player.play(broken);
    SinkWatch::settle(500);
    EXPECT_EQ(player.failedFiles(), QStringList {broken});
    EXPECT_EQ(watch.started(), 0) << "no stream for a file that cannot be played";

    player.play(writeFile("tone.wav", toneWav(0.4)));
    EXPECT_TRUE(watch.waitForStarted(1));
    SinkWatch::settle(1000); // heard to its end on the sink's recording
    EXPECT_EQ(player.failedFiles(), QStringList {broken});
}

TEST_F(RealSoundTest, TheGameIsHeardOnAFocusedTileANewSampleAndARightClick)
{
    writeSkin();
    ini.set("Access", "SpeakNames", "1");
    ini.set("Main", "RightSound", writeFile("right.wav", toneWav(0.3, 880)));
    const QString name = writeFile("name.wav", toneWav(0.3));
    // Every picture gets the same recording, so whichever ones the board draws have a sound.
    for (int c = 1; c <= 8; ++c) {
        for (int i = 1; i <= 8; ++i)
            ini.set(QStringLiteral("Category%1").arg(c), QStringLiteral("Item%1Sound").arg(i), name);
    }
    writeIni();
    platform::RecordingSpeaker quiet; // names all have recordings: nothing is said
    showWindow();
    access().speech().useSpeaker(quiet);

    startPlay(1); // the first sample shows
    ASSERT_TRUE(watch.waitForStarted(1)) << "the sample's recording";
    // Read again rather than taken as 1, so that a further stream already counted does not pass
    // for the focused tile's.
    const int afterSample = watch.started();
    key(Qt::Key_Tab);
    ASSERT_TRUE(watch.waitForStarted(afterSample + 1)) << "the focused tile's recording";
    const int afterFocus = watch.started();
    click(tileName(1, static_cast<int>(w().Answer)));
    EXPECT_TRUE(watch.waitForStarted(afterFocus + 1)) << "the right click, then the new sample";
    EXPECT_TRUE(quiet.said.empty());
    SinkWatch::settle(1000);
}

TEST_F(RealSoundTest, AClickedTilesRecordingIsHeardWithoutAnyKeyAndThePraiseAfterIt)
{
    // Two categories of three pictures are the smallest catalogue game 3 can draw from.
    writeSkin(2, 3);
    ini.set("Main", "RightSound", writeFile("right.wav", toneWav(0.3, 880)));
    const QString name = writeFile("name.wav", toneWav(0.3));
    for (int c = 1; c <= 2; ++c) {
        for (int i = 1; i <= 3; ++i)
            ini.set(QStringLiteral("Category%1").arg(c), QStringLiteral("Item%1Sound").arg(i), name);
    }
    writeIni();
    showWindow();
    startPlay(3);
    // Gives a stream wrongly started with the board time to be counted; the zero also means that
    // both streams awaited below come after the click.
    SinkWatch::settle(300);
    EXPECT_EQ(watch.started(), 0) << "nothing is heard before a choice";
    click(tileName(3, static_cast<int>(w().Answer)));
    EXPECT_TRUE(watch.waitForStarted(2)) << "the tile's name, then the praise once the name has ended";
    SinkWatch::settle(1000);
}
