// Metafiles are drawn by a helper program that may be slow or hang until its
// time is up: an image never waits for it on the interface thread, a board's
// metafiles are drawn at once, a failure is reported when it comes, and no
// helper outlives the pictures it was drawing.
#include "platform/components.h"
#include "platform/dispatch.h"
#include "platform/pictures/picture_service.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

namespace {

const QString kCorpusWmf = QStringLiteral(PG_CORPUS_DIR "/wmf/good/ant.wmf");

// Puts another helper in the place of the real one for as long as it lives:
// a script that holds the drawing until the test lets it go.
class StandInHelper {
public:
    explicit StandInHelper(const QByteArray& body) : real_(qgetenv("PICTURE_GAMES_METAFILE_HELPER"))
    {
        const QString path = folder_.filePath(QStringLiteral("helper"));
        QFile script(path);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nfolder='" + QFile::encodeName(folder_.path()) + "'\nreal='" + real_ + "'\n" + body +
                     "\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PICTURE_GAMES_METAFILE_HELPER", QFile::encodeName(path));
    }
    ~StandInHelper() { qputenv("PICTURE_GAMES_METAFILE_HELPER", real_); }

    void release() const { QFile(folder_.filePath(QStringLiteral("go"))).open(QIODevice::WriteOnly); }
    // The helpers that have started, by the files they leave.
    int started() const { return int(QDir(folder_.path()).entryList({QStringLiteral("started.*")}).size()); }
    QStringList startedPids() const
    {
        QStringList pids;
        for (const QString& name : QDir(folder_.path()).entryList({QStringLiteral("started.*")}))
            pids << name.mid(8);
        return pids;
    }

private:
    QTemporaryDir folder_;
    QByteArray real_;
};

// Each started helper notes itself, waits to be let go, then draws.
const QByteArray kHeldUntilReleased = "touch \"$folder/started.$$\"\n"
                                      "while [ ! -e \"$folder/go\" ]; do sleep 0.02; done\n"
                                      "exec \"$real\" \"$@\"";

class MetafileDrawnElsewhere : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(kCorpusWmf));
        for (int i = 1; i <= 3; ++i) {
            const QString path = folder.filePath(QStringLiteral("m%1.wmf").arg(i));
            ASSERT_TRUE(QFile::copy(kCorpusWmf, path));
            // Three files, so three drawings, not one shared.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::Append));
            file.write(QByteArray(i * 2, '\0'));
            paths << path;
        }
        platform::setErrorReporter(&reporter);
    }
    void TearDown() override { platform::setErrorReporter(nullptr); }

    QTemporaryDir folder;
    QStringList paths;
    platform::RecordingReporter reporter;
};

// NOTE: one test a suite. ThreadSanitizer cannot follow the clone Qt starts
// a helper with: a process that did so must start no more threads, so
// scripts/tsan.sh runs each suite in a process of its own.
class MetafileImage : public MetafileDrawnElsewhere {};
class MetafileBoard : public MetafileDrawnElsewhere {};
class MetafileFailure : public MetafileDrawnElsewhere {};
class MetafileRequests : public MetafileDrawnElsewhere {};
class MetafileHelpers : public MetafileDrawnElsewhere {};

} // namespace

// The image is blank while its helper draws and shows the picture once it
// comes; the load itself returned long before.
TEST_F(MetafileImage, ShowsThePictureWhenItComes)
{
    const StandInHelper helper(kHeldUntilReleased);
    platform::PictureService pictures;
    QWidget parent;
    platform::Image image(QStringLiteral("imTest"), &parent, pictures);
    image.resize(120, 90);
    image.loadFromFile(paths[0]);
    EXPECT_TRUE(image.awaitsPicture());
    EXPECT_FALSE(image.hasPicture());
    helper.release();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !image.awaitsPicture(); }, 30000));
    EXPECT_TRUE(image.hasPicture());
    EXPECT_EQ(image.picture().pixels.size(), QSize(120, 90));
    EXPECT_TRUE(reporter.messages.empty());
}

// All the metafiles of a board are drawn at once, not one after another.
TEST_F(MetafileBoard, MetafilesAreDrawnTogether)
{
#if defined(__SANITIZE_THREAD__)
    // Helpers started from several threads at once blind ThreadSanitizer to
    // those threads' later locks (see above): it reports the tasks they ran
    // as raced.
    GTEST_SKIP() << "ThreadSanitizer cannot follow helpers started from several threads";
#endif
    const StandInHelper helper(kHeldUntilReleased);
    platform::PictureServiceOptions options;
    options.workers = 1;
    platform::PictureService pictures(options);
    QWidget parent;
    std::vector<std::unique_ptr<platform::Image>> tiles;
    pictures.decodeAhead(paths, {120, 90});
    for (const QString& path : paths) {
        tiles.push_back(std::make_unique<platform::Image>(QStringLiteral("imTile"), &parent, pictures));
        tiles.back()->resize(120, 90);
        tiles.back()->loadFromFile(path);
    }
    // Every helper is under way before any may finish.
    EXPECT_TRUE(QTest::qWaitFor([&] { return helper.started() == 3; }, 30000)) << helper.started() << " started";
    helper.release();
    for (const auto& tile : tiles)
        EXPECT_TRUE(QTest::qWaitFor([&] { return tile->hasPicture(); }, 30000));
}

// A helper that fails is reported when it does, naming the picture, once.
TEST_F(MetafileFailure, IsReportedWhenItComes)
{
    const StandInHelper helper("kill -KILL $$");
    platform::PictureService pictures;
    QWidget parent;
    platform::Image image(QStringLiteral("imTest"), &parent, pictures);
    image.resize(120, 90);
    image.loadFromFile(paths[0]);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !image.awaitsPicture(); }, 30000));
    EXPECT_FALSE(image.hasPicture());
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_TRUE(reporter.messages[0].contains(paths[0])) << reporter.messages[0].toStdString();
    EXPECT_TRUE(reporter.messages[0].contains(QLatin1String("not installed completely")))
        << reporter.messages[0].toStdString();
}

// A picture loaded again before its drawing came takes the later one only.
TEST_F(MetafileRequests, OnlyTheLastRequestedPictureIsShown)
{
    const StandInHelper helper(kHeldUntilReleased);
    platform::PictureService pictures;
    QWidget parent;
    platform::Image image(QStringLiteral("imTest"), &parent, pictures);
    image.resize(120, 90);
    image.loadFromFile(paths[0]);
    image.loadFromFile(paths[1]);
    helper.release();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !image.awaitsPicture(); }, 30000));
    EXPECT_TRUE(image.picture().sourcePath.endsWith(QLatin1String("m2.wmf")))
        << image.picture().sourcePath.toStdString();
    // The first drawing, come meanwhile or later, changes nothing.
    QTest::qWait(100);
    pictures.waitUntilIdle();
    QCoreApplication::processEvents();
    EXPECT_TRUE(image.picture().sourcePath.endsWith(QLatin1String("m2.wmf")));
}

// Helpers still drawing when the pictures are no longer wanted are stopped:
// none is left running, and nothing is reported for them.
TEST_F(MetafileHelpers, NoneOutlivesItsPictures)
{
    const StandInHelper helper("touch \"$folder/started.$$\"\nexec sleep 600");
    QStringList pids;
    {
        platform::PictureService pictures;
        QWidget parent;
        platform::Image image(QStringLiteral("imTest"), &parent, pictures);
        image.resize(120, 90);
        image.loadFromFile(paths[0]);
        ASSERT_TRUE(QTest::qWaitFor([&] { return helper.started() == 1; }, 30000));
        pids = helper.startedPids();
    }
    ASSERT_EQ(pids.size(), 1);
    EXPECT_NE(::kill(pids[0].toInt(), 0), 0) << "helper " << pids[0].toStdString() << " still runs";
    EXPECT_EQ(errno, ESRCH);
    QCoreApplication::processEvents();
    EXPECT_TRUE(reporter.messages.empty());
}

namespace {

// Run by the test below in a process of its own: starts a hanging helper
// for the metafile PG_HOLD_METAFILE names, then waits to be killed.
TEST(MetafileHolder, HoldsAHelperUntilKilled)
{
    const QString metafile = qEnvironmentVariable("PG_HOLD_METAFILE");
    if (metafile.isEmpty())
        GTEST_SKIP() << "only run by MetafileKilledProgram";
    platform::PictureService pictures;
    QWidget parent;
    platform::Image image(QStringLiteral("imTest"), &parent, pictures);
    image.resize(120, 90);
    image.loadFromFile(metafile);
    QTest::qWait(600'000);
}

} // namespace

// A program killed while its helper draws takes the helper with it: the
// system ends the helper when the thread that started it is gone.
TEST_F(MetafileHelpers, NoneOutlivesAKilledProgram)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "sanitizer builds start their helpers without a death signal";
#endif
    const StandInHelper helper("touch \"$folder/started.$$\"\nexec sleep 600");
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PG_HOLD_METAFILE"), paths[0]);
    program.setProcessEnvironment(environment);
    program.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_filter=MetafileHolder.HoldsAHelperUntilKilled")});
    ASSERT_TRUE(program.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return helper.started() == 1; }, 30000));
    const int pid = helper.startedPids().value(0).toInt();
    program.kill();
    program.waitForFinished();
    // Gone, or a zombie left for whoever reaps orphans.
    const auto running = [pid] {
        QFile status(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!status.open(QIODevice::ReadOnly))
            return false;
        const QByteArray line = status.readAll();
        const qsizetype state = line.lastIndexOf(')') + 2;
        return state < line.size() && line[state] != 'Z';
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return !running(); }, 10000)) << "helper " << pid << " outlived the program";
    if (running())
        ::kill(pid, SIGKILL);
}
