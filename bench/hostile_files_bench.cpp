// CPU time and memory of decoding each hostile picture of the tests' table,
// beside a sound 1600×1200 photo decoded for the same place in the same run:
// by the decoder alone, then as files through the game's loading. Each is
// decoded in a child process of its own, so that its peak memory is its own.
// Then boards as the game loads them: nine crafted pictures beside nine
// sound photos, and nine metafiles while the metafile helper hangs.
#include "platform/components.h"
#include "platform/dispatch.h"
#include "platform/load_error.h"
#include "platform/picture.h"
#include "platform/pictures/decode_failure.h"
#include "platform/pictures/picture_service.h"
#include "platform/pictures/decoder_table.h"
#include "pictures/support/hostile_pictures.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Cost {
    double cpuSeconds = 0;
    double extraMegabytes = 0;
    bool decoded = false;
    double longestBlockMs = 0; // of a board: the longest time the event loop did not turn
};

// User plus system time of all threads of this process and of children it has already waited for.
// Only the difference between two calls means anything.
double cpuSecondsSoFar()
{
    double total = 0;
    for (int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage usage {};
        getrusage(who, &usage);
        total += double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
            double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }
    return total;
}

// A line of /proc/self/status in kilobytes ("VmRSS", "VmHWM").
double statusKilobytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // For "VmHWM:" and the line "VmHWM:<tab>  20480 kB", the cut drops the name and the tab,
        // trimming drops the padding, and the first word gives 20480.
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field)) + 1).trimmed().split(' ').first().toDouble();
    }
    return 0;
}

// Runs `work` in a child process of its own and measures it there; `work`
// says whether it drew a picture.
Cost measureInChild(const std::function<bool(Cost&)>& work)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        // Starts the peak resident size afresh from what the child holds now.
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5");
        clear.close();
        const double residentBefore = statusKilobytes("VmRSS:");
        const double cpuBefore = cpuSecondsSoFar();
        Cost cost;
        cost.decoded = work(cost);
        cost.cpuSeconds = cpuSecondsSoFar() - cpuBefore;
        cost.extraMegabytes = (statusKilobytes("VmHWM:") - residentBefore) / 1024;
        const ssize_t written = write(pipeEnds[1], &cost, sizeof cost);
        _exit(written == ssize_t(sizeof cost) ? 0 : 1);
    }
    close(pipeEnds[1]);
    Cost cost;
    if (read(pipeEnds[0], &cost, sizeof cost) != ssize_t(sizeof cost))
        cost = {};
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return cost;
}

// The decoder alone, on the bytes in memory.
bool decodeBytes(const char* extension, const QByteArray& bytes, QSize shownSize)
{
    try {
        const auto decode = platform::pictures::decoderForExtension(QString::fromLatin1(extension));
        return !decode(bytes, shownSize, {}).pixels.isNull();
    } catch (const platform::pictures::DecodeFailure&) {
        return false;
    }
}

// The game's loading: the file found, read and decoded by a picture service.
bool loadFile(const QString& path, QSize shownSize)
{
    try {
        platform::PictureService pictures;
        return !pictures.load(path, shownSize).isNull();
    } catch (const platform::PictureLoadError&) {
        return false;
    }
}

// The median of three runs, against the machine's other load.
Cost medianCost(const std::function<bool(Cost&)>& work)
{
    Cost runs[3];
    for (Cost& run : runs)
        run = measureInChild(work);
    std::sort(std::begin(runs), std::end(runs),
              [](const Cost& a, const Cost& b) { return a.cpuSeconds < b.cpuSeconds; });
    Cost median = runs[1];
    median.extraMegabytes = std::max({runs[0].extraMegabytes, runs[1].extraMegabytes, runs[2].extraMegabytes});
    return median;
}

QString writeFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// Each crafted picture as a file, through the game's own loading.
void measureGameLoading(const QTemporaryDir& folder, const std::vector<test_support::HostilePicture>& hostile,
                        const QByteArray& photo)
{
    std::printf("\n%-46s %9s %9s %9s %9s  %s\n", "through the game's loading", "CPU ms", "x sound", "extra MB",
                "- sound", "result");
    const QString photoPath = writeFile(folder, QStringLiteral("sound.jpg"), photo);
    bool met = true;
    int index = 0;
    for (const test_support::HostilePicture& picture : hostile) {
        const QString path = writeFile(
            folder, QStringLiteral("crafted%1.%2").arg(++index).arg(QLatin1String(picture.extension)), picture.bytes);
        const Cost sound = medianCost([&](Cost&) { return loadFile(photoPath, picture.shownSize); });
        const Cost cost = medianCost([&](Cost&) { return loadFile(path, picture.shownSize); });
        const double overMegabytes = cost.extraMegabytes - sound.extraMegabytes;
        met = met && cost.cpuSeconds - sound.cpuSeconds < 0.3 && overMegabytes < 300;
        std::printf("%-46s %9.1f %9.2f %9.1f %+9.1f  %s\n", picture.name, cost.cpuSeconds * 1000,
                    sound.cpuSeconds > 0 ? cost.cpuSeconds / sound.cpuSeconds : 0.0, cost.extraMegabytes, overMegabytes,
                    cost.decoded ? "drawn" : "refused");
    }
    std::printf("every crafted picture loaded by the game < 0.3 s CPU and < 300 MB over the sound photo, or "
                "refused: %s\n",
                met ? "met" : "NOT met");
}

constexpr int kBoardTiles = 9;
const QSize kBoardTile(200, 150);

// What the interface thread went through while a board was loaded, as the
// game loads one: the pictures decoded ahead, then each tile's load in an
// event handler of its own.
struct BoardRun {
    double longestBlockMs = 0; // the longest time the event loop did not turn
    double firstOutcomeSeconds = -1; // a picture shown or a message, after the board began
    double lastOutcomeSeconds = -1;
    int outcomes = 0;
    int messages = 0;
};

BoardRun loadBoard(const QStringList& paths, double giveUpSeconds)
{
    platform::RecordingReporter reporter;
    platform::setErrorReporter(&reporter);
    BoardRun run;
    {
        platform::PictureService pictures;
        QWidget parent;
        std::vector<std::unique_ptr<platform::Image>> tiles;
        for (int i = 0; i < paths.size(); ++i) {
            tiles.push_back(std::make_unique<platform::Image>(QStringLiteral("imTile%1").arg(i), &parent, pictures));
            tiles.back()->resize(kBoardTile);
        }
        QElapsedTimer sinceStart;
        QElapsedTimer sinceTick;
        QTimer ticks;
        ticks.setInterval(1);
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            run.longestBlockMs = std::max(run.longestBlockMs, sinceTick.nsecsElapsed() / 1e6);
            sinceTick.restart();
            int outcomes = int(reporter.messages.size());
            for (const auto& tile : tiles)
                outcomes += tile->hasPicture() ? 1 : 0;
            if (outcomes > run.outcomes) {
                if (run.outcomes == 0)
                    run.firstOutcomeSeconds = sinceStart.nsecsElapsed() / 1e9;
                run.lastOutcomeSeconds = sinceStart.nsecsElapsed() / 1e9;
                run.outcomes = outcomes;
            }
        });
        QTimer::singleShot(0, [&] {
            sinceStart.start();
            sinceTick.start();
            ticks.start();
            pictures.decodeAhead(paths, kBoardTile);
            for (int i = 0; i < paths.size(); ++i)
                platform::dispatchEvent([&] { tiles[std::size_t(i)]->loadFromFile(paths[i]); });
        });
        QElapsedTimer overall;
        overall.start();
        while ((run.outcomes < paths.size() || !sinceStart.isValid()) && overall.elapsed() < giveUpSeconds * 1000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        run.messages = int(reporter.messages.size());
    }
    platform::setErrorReporter(nullptr);
    return run;
}

// Nine crafted pictures on one board, beside nine sound photos.
void measureCraftedBoard(const QTemporaryDir& folder, const std::vector<test_support::HostilePicture>& hostile,
                         const QByteArray& photo)
{
    QStringList crafted, sound;
    for (const test_support::HostilePicture& picture : hostile) {
        if (!picture.drawable && picture.shownSize == kBoardTile && crafted.size() < kBoardTiles)
            crafted << writeFile(folder,
                                 QStringLiteral("board%1.%2").arg(crafted.size()).arg(QLatin1String(picture.extension)),
                                 picture.bytes);
    }
    for (int i = 0; i < kBoardTiles; ++i)
        sound << writeFile(folder, QStringLiteral("photo%1.jpg").arg(i), photo + QByteArray(i, '\0'));
    std::printf("\n%-46s %12s %9s\n", "board of 9 pictures", "UI block ms", "peak MB");
    double peaks[2] = {};
    double blocks[2] = {};
    int row = 0;
    for (const QStringList* board : {&sound, &crafted}) {
        const Cost cost = medianCost([&](Cost& measured) {
            const BoardRun run = loadBoard(*board, 60);
            measured.longestBlockMs = run.longestBlockMs;
            return run.outcomes == board->size();
        });
        peaks[row] = cost.extraMegabytes;
        blocks[row] = cost.longestBlockMs;
        std::printf("%-46s %12.1f %9.1f\n", board == &sound ? "sound photos" : "crafted pictures", cost.longestBlockMs,
                    cost.extraMegabytes);
        ++row;
    }
    std::printf("board of crafted pictures: UI block %.2fx the sound board's, peak < 500 MB: %s\n",
                blocks[0] > 0 ? blocks[1] / blocks[0] : 0.0, peaks[1] < 500 ? "met" : "NOT met");
}

// A stand-in for the metafile helper that hangs when asked to, else runs the
// real one; the programs find it as their helper. It is put in a folder of
// the run's own, or in PG_BENCH_STAND_IN_FOLDER for a build that looks for
// its helper at a fixed place.
QString writeStandInHelper(const QTemporaryDir& own)
{
    QString folder = qEnvironmentVariable("PG_BENCH_STAND_IN_FOLDER");
    if (folder.isEmpty())
        folder = own.path();
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/picture-games-metafile");
    QFile script(path);
    if (script.open(QIODevice::WriteOnly)) {
        script.write("#!/bin/sh\nif [ -n \"$PG_BENCH_HANG\" ]; then exec sleep 600; fi\n"
                     "if [ -n \"$PG_BENCH_FLOOD\" ]; then exec cat /dev/zero; fi\nexec '" PG_METAFILE_HELPER
                     "' \"$@\"\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return path;
}

// Nine metafiles on one board while the helper hangs: how long the window
// stops answering, and when the messages come (the helper's limit is 10 s).
void measureHangingHelperBoard(const QTemporaryDir& folder, const std::vector<test_support::HostilePicture>& hostile)
{
    QByteArray metafile;
    for (const test_support::HostilePicture& picture : hostile) {
        if (qstrcmp(picture.extension, "wmf") == 0)
            metafile = picture.bytes;
    }
    QStringList paths;
    for (int i = 0; i < kBoardTiles; ++i)
        paths << writeFile(folder, QStringLiteral("metafile%1.wmf").arg(i), metafile + QByteArray(2 * i, '\0'));
    qputenv("PG_BENCH_HANG", "1");
    const BoardRun run = loadBoard(paths, 200);
    qunsetenv("PG_BENCH_HANG");
    std::printf("\nboard of 9 metafiles, helper hanging: longest UI block %.1f ms (target 16), first message after "
                "%.1f s, last after %.1f s, %d of 9 reported\n",
                run.longestBlockMs, run.firstOutcomeSeconds, run.lastOutcomeSeconds, run.messages);

    // A helper that writes without end: what the game reads of it.
    qputenv("PG_BENCH_FLOOD", "1");
    const Cost cost = measureInChild([&](Cost& measured) {
        const BoardRun flooded = loadBoard(paths, 200);
        measured.longestBlockMs = flooded.longestBlockMs;
        return flooded.messages == paths.size();
    });
    qunsetenv("PG_BENCH_FLOOD");
    std::printf("board of 9 metafiles, helper flooding: longest UI block %.1f ms, CPU %.2f s with the helpers, peak "
                "%.1f MB, all reported: %s\n",
                cost.longestBlockMs, cost.cpuSeconds, cost.extraMegabytes, cost.decoded ? "yes" : "no");
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Metafiles are drawn by the helper the build made (through a stand-in
    // that can be told to hang), as an installed game has its own beside it.
    const QTemporaryDir standInFolder;
    qputenv("PICTURE_GAMES_METAFILE_HELPER", QFile::encodeName(writeStandInHelper(standInFolder)));
    const auto hostile = test_support::hostilePictures();
    const QByteArray photo = test_support::soundPhotoJpeg();

    std::printf("%-46s %9s %9s %9s %9s  %s\n", "picture", "CPU ms", "x sound", "extra MB", "- sound", "result");
    std::map<QSize, Cost, bool (*)(const QSize&, const QSize&)> soundBySize([](const QSize& a, const QSize& b) {
        return std::pair(a.width(), a.height()) < std::pair(b.width(), b.height());
    });
    bool met = true;
    for (const test_support::HostilePicture& picture : hostile) {
        if (!soundBySize.count(picture.shownSize)) {
            const Cost sound = medianCost([&](Cost&) { return decodeBytes("jpg", photo, picture.shownSize); });
            soundBySize[picture.shownSize] = sound;
            std::printf("%-46s %9.1f %9.2f %9.1f %9s  %s\n",
                        qPrintable(QStringLiteral("sound 1600x1200 photo for %1x%2")
                                       .arg(picture.shownSize.width())
                                       .arg(picture.shownSize.height())),
                        sound.cpuSeconds * 1000, 1.0, sound.extraMegabytes, "", "drawn");
        }
        const Cost& sound = soundBySize[picture.shownSize];
        const Cost cost =
            medianCost([&](Cost&) { return decodeBytes(picture.extension, picture.bytes, picture.shownSize); });
        const double overMegabytes = cost.extraMegabytes - sound.extraMegabytes;
        met = met && cost.cpuSeconds - sound.cpuSeconds < 0.2 && overMegabytes < 100;
        std::printf("%-46s %9.1f %9.2f %9.1f %+9.1f  %s\n", picture.name, cost.cpuSeconds * 1000,
                    sound.cpuSeconds > 0 ? cost.cpuSeconds / sound.cpuSeconds : 0.0, cost.extraMegabytes, overMegabytes,
                    cost.decoded ? "drawn" : "refused");
    }
    std::printf("every hostile picture < 0.2 s CPU and < 100 MB over the sound photo: %s\n", met ? "met" : "NOT met");

    const QTemporaryDir folder;
    measureGameLoading(folder, hostile, photo);
    measureCraftedBoard(folder, hostile, photo);
    measureHangingHelperBoard(folder, hostile);
    return 0;
}
