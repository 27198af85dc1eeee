// Saving Game.ini never costs a parent the file or its backup: on a full
// disk nothing changes and the message gives the system's reason, and a file
// changed by someone else is not overwritten unasked.

#include "editor/game_ini_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

using editor::GameIniFile;

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A small tmpfs mounted for the test and removed after it.
class SmallDisk {
public:
    explicit SmallDisk(int kilobytes)
    {
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        mounted_ =
            ::mount("tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount(QFile::encodeName(folder_.path()).constData());
    }
    bool mounted() const { return mounted_; }
    QString path() const { return folder_.path(); }

    // Fills the disk, then frees `freeBytes` of it again.
    void fillLeaving(qint64 freeBytes) const
    {
        QFile filler(folder_.filePath(QStringLiteral("filler")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {}
        filler.close();
        ASSERT_TRUE(filler.resize(std::max<qint64>(0, filler.size() - freeBytes)));
    }

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
};

} // namespace

// With no room, or room for one copy only, a save changes nothing: Game.ini
// and the parent's old backup stay as they were, no temporary is left, and
// the message says why with the system's words and what was kept.
TEST(GameIniSaveTest, fullDiskKeepsTheFileAndTheOldBackup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a small disk needs root";
    const QByteArray old = "[Main]\r\n" + QByteArray(20000, 'o') + "\r\n";
    const QByteArray oldBackup = "[Main]\r\nOlder=1\r\n";
    const QByteArray edited = "[Main]\r\n" + QByteArray(20000, 'e') + "\r\n";
    for (const qint64 room : {qint64(0), qint64(24 * 1024)}) {
        SCOPED_TRACE(room);
        const SmallDisk disk(256);
        if (!disk.mounted())
            GTEST_SKIP() << "tmpfs cannot be mounted here: " << std::strerror(errno);
        const QString ini = QDir(disk.path()).filePath(QStringLiteral("Game.ini"));
        writeAll(ini, old);
        writeAll(ini + QStringLiteral(".bak"), oldBackup);
        GameIniFile file(disk.path());
        QByteArray read;
        ASSERT_EQ(file.read(&read), QString());
        disk.fillLeaving(room);

        const GameIniFile::WriteResult result = file.write(edited, GameIniFile::Conflict::Refuse);

        EXPECT_FALSE(result.written());
        EXPECT_TRUE(result.failure.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))))
            << result.failure.toStdString();
        EXPECT_TRUE(result.failure.contains(QLatin1String("as they were"))) << result.failure.toStdString();
        EXPECT_EQ(readAll(ini), old);
        EXPECT_EQ(readAll(ini + QStringLiteral(".bak")), oldBackup);
        EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                  QStringList({QStringLiteral("Game.ini"), QStringLiteral("Game.ini.bak"), QStringLiteral("filler")}));
    }
}

// A file another program changed since it was read is refused unless the
// parent chose to overwrite it; then the backup keeps that program's version.
TEST(GameIniSaveTest, changeByAnotherProgramIsRefusedOrBackedUp)
{
    QTemporaryDir folder;
    const QString ini = folder.filePath(QStringLiteral("Game.ini"));
    writeAll(ini, "[Main]\r\nA=1\r\n");
    GameIniFile file(folder.path());
    QByteArray read;
    ASSERT_EQ(file.read(&read), QString());
    writeAll(ini, "[Main]\r\nA=other\r\n");

    const GameIniFile::WriteResult refused = file.write("[Main]\r\nA=2\r\n", GameIniFile::Conflict::Refuse);
    EXPECT_TRUE(refused.changedOnDisk);
    EXPECT_EQ(readAll(ini), QByteArray("[Main]\r\nA=other\r\n"));
    EXPECT_FALSE(QFile::exists(ini + QStringLiteral(".bak")));

    ASSERT_TRUE(file.write("[Main]\r\nA=2\r\n", GameIniFile::Conflict::Overwrite).written());
    EXPECT_EQ(readAll(ini), QByteArray("[Main]\r\nA=2\r\n"));
    EXPECT_EQ(readAll(ini + QStringLiteral(".bak")), QByteArray("[Main]\r\nA=other\r\n"));
}

namespace {

const char* const kSaverFolder = "PG_TEST_SAVER_FOLDER";

QByteArray version(char fill)
{
    // Large enough that a kill often lands in the middle of writing it.
    return "[Main]\r\nA=" + QByteArray(1 << 20, fill) + "\r\n";
}

} // namespace

// The saver of the test below, started as a program of its own: saves two
// versions of Game.ini in turn until it is killed.
TEST(GameIniSaveTest, DISABLED_savesInTurnUntilKilled)
{
    const QString folder = qEnvironmentVariable(kSaverFolder);
    ASSERT_FALSE(folder.isEmpty());
    GameIniFile file(folder);
    QByteArray read;
    ASSERT_EQ(file.read(&read), QString());
    std::fputs("saving\n", stdout);
    std::fflush(stdout);
    for (int turn = 0; turn < 100000; ++turn)
        file.write(version(turn % 2 ? 'a' : 'b'), GameIniFile::Conflict::Overwrite);
}

// Killed at any moment while it saves, the editor leaves Game.ini and
// Game.ini.bak each holding one whole version, the old or the new, never a
// part of one.
TEST(GameIniSaveTest, killedWhileSavingLeavesWholeVersions)
{
    QTemporaryDir folder;
    const QString ini = folder.filePath(QStringLiteral("Game.ini"));
    writeAll(ini, version('a'));
    for (const int ms : {0, 3, 7, 12, 20, 33, 50, 80}) {
        SCOPED_TRACE(ms);
        QProcess saver;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kSaverFolder), folder.path());
        saver.setProcessEnvironment(environment);
        saver.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_also_run_disabled_tests"),
                     QStringLiteral("--gtest_filter=GameIniSaveTest.DISABLED_savesInTurnUntilKilled")});
        ASSERT_TRUE(saver.waitForStarted());
        while (!saver.readAllStandardOutput().contains("saving") && saver.state() == QProcess::Running)
            saver.waitForReadyRead(100);
        QThread::msleep(ms);
        saver.kill();
        ASSERT_TRUE(saver.waitForFinished(10000));
        const QByteArray current = readAll(ini);
        EXPECT_TRUE(current == version('a') || current == version('b')) << "Game.ini holds " << current.size();
        // Until the first save is complete there is no backup.
        const QByteArray backup = readAll(ini + QStringLiteral(".bak"));
        EXPECT_TRUE(backup == version('a') || backup == version('b') || backup == "<missing>")
            << "Game.ini.bak holds " << backup.size();
    }
}
