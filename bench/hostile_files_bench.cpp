// CPU time and memory of decoding each hostile picture of the tests' table,
// beside a sound 1600×1200 photo decoded for the same place in the same run.
// Each picture is decoded in a child process of its own, so that its peak
// memory is its own.
#include "platform/picture.h"
#include "platform/pictures/decode_failure.h"
#include "platform/pictures/decoder_table.h"
#include "pictures/support/hostile_pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Cost {
    double cpuSeconds = 0;
    double extraMegabytes = 0;
    bool decoded = false;
};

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
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field)) + 1).trimmed().split(' ').first().toDouble();
    }
    return 0;
}

Cost decodeInChild(const char* extension, const QByteArray& bytes, QSize shownSize)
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
        try {
            const auto decode = platform::pictures::decoderForExtension(QString::fromLatin1(extension));
            cost.decoded = !decode(bytes, shownSize, {}).pixels.isNull();
        } catch (const platform::pictures::DecodeFailure&) {
        }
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

// The median of three runs, against the machine's other load.
Cost medianCost(const char* extension, const QByteArray& bytes, QSize shownSize)
{
    Cost runs[3];
    for (Cost& run : runs)
        run = decodeInChild(extension, bytes, shownSize);
    std::sort(std::begin(runs), std::end(runs),
              [](const Cost& a, const Cost& b) { return a.cpuSeconds < b.cpuSeconds; });
    Cost median = runs[1];
    median.extraMegabytes = std::max({runs[0].extraMegabytes, runs[1].extraMegabytes, runs[2].extraMegabytes});
    return median;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const auto hostile = test_support::hostilePictures();
    const QByteArray photo = test_support::soundPhotoJpeg();

    std::printf("%-46s %9s %9s %9s %9s  %s\n", "picture", "CPU ms", "x sound", "extra MB", "- sound", "result");
    std::map<QSize, Cost, bool (*)(const QSize&, const QSize&)> soundBySize([](const QSize& a, const QSize& b) {
        return std::pair(a.width(), a.height()) < std::pair(b.width(), b.height());
    });
    bool met = true;
    for (const test_support::HostilePicture& picture : hostile) {
        if (!soundBySize.count(picture.shownSize)) {
            const Cost sound = medianCost("jpg", photo, picture.shownSize);
            soundBySize[picture.shownSize] = sound;
            std::printf("%-46s %9.1f %9.2f %9.1f %9s  %s\n",
                        qPrintable(QStringLiteral("sound 1600x1200 photo for %1x%2")
                                       .arg(picture.shownSize.width())
                                       .arg(picture.shownSize.height())),
                        sound.cpuSeconds * 1000, 1.0, sound.extraMegabytes, "", "drawn");
        }
        const Cost& sound = soundBySize[picture.shownSize];
        const Cost cost = medianCost(picture.extension, picture.bytes, picture.shownSize);
        const double overMegabytes = cost.extraMegabytes - sound.extraMegabytes;
        met = met && cost.cpuSeconds - sound.cpuSeconds < 0.2 && overMegabytes < 100;
        std::printf("%-46s %9.1f %9.2f %9.1f %+9.1f  %s\n", picture.name, cost.cpuSeconds * 1000,
                    sound.cpuSeconds > 0 ? cost.cpuSeconds / sound.cpuSeconds : 0.0, cost.extraMegabytes, overMegabytes,
                    cost.decoded ? "drawn" : "refused");
    }
    std::printf("every hostile picture < 0.2 s CPU and < 100 MB over the sound photo: %s\n", met ? "met" : "NOT met");
    return 0;
}
