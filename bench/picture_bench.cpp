// How fast pictures reach the screen: nine camera-sized JPEGs loaded for
// 257×257 tiles, ours against what a plain Qt program would do, and the
// cache against decoding. Prints the ratios at the end; each is measured in
// this same run, so the machine's load cancels out.
#include "platform/pictures/picture_service.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace {

const QSize kPhotoSize(4000, 3000);
const QSize kTileSize(257, 257);
constexpr int kPhotoCount = 9;

QStringList& photoPaths()
{
    static QStringList paths;
    return paths;
}

// This benchmark's own picture service, as the game's main() makes one.
platform::PictureService& pictures()
{
    static platform::PictureService service;
    return service;
}

// A photo-like picture: smooth colour fields with sensor-like noise, so the
// encoder has as much to do as with a real camera file.
QImage cameraLikePicture(int seed)
{
    QImage image(kPhotoSize, QImage::Format_RGB32);
    QRandomGenerator noise(quint32(seed) * 7919u + 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int n = int(noise.generate() & 15) - 8;
            const int r = (x * 255 / image.width() + seed * 40) % 256;
            const int g = (y * 255 / image.height() + seed * 25) % 256;
            const int b = ((x + y) * 255 / (image.width() + image.height()) + seed * 60) % 256;
            row[x] = qRgb(qBound(0, r + n, 255), qBound(0, g + n, 255), qBound(0, b + n, 255));
        }
    }
    return image;
}

void writePhotos(const QString& folder)
{
    for (int i = 0; i < kPhotoCount; ++i) {
        const QString path = QDir(folder).filePath(QStringLiteral("photo%1.jpg").arg(i));
        QImageWriter writer(path, "jpeg");
        writer.setQuality(90); // Qt's writer subsamples chroma 4:2:0, as cameras do
        if (!writer.write(cameraLikePicture(i)))
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        photoPaths() << path;
    }
}

void ourColdLoad(benchmark::State& state)
{
    for (auto _ : state) {
        pictures().clearCache();
        for (const QString& path : photoPaths())
            benchmark::DoNotOptimize(pictures().load(path, kTileSize));
    }
}

void ourWarmLoad(benchmark::State& state)
{
    pictures().clearCache();
    for (const QString& path : photoPaths())
        pictures().load(path, kTileSize);
    for (auto _ : state) {
        for (const QString& path : photoPaths())
            benchmark::DoNotOptimize(pictures().load(path, kTileSize));
    }
}

// What a direct port does: decode everything, then scale smoothly.
void qtFullDecodeAndSmoothScale(benchmark::State& state)
{
    for (auto _ : state) {
        for (const QString& path : photoPaths())
            benchmark::DoNotOptimize(QImage(path).scaled(kTileSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
}

// Qt's reader asked for the tile size (it scales in libjpeg too).
void qtReaderScaledSize(benchmark::State& state)
{
    for (auto _ : state) {
        for (const QString& path : photoPaths()) {
            QImageReader reader(path);
            reader.setScaledSize(kTileSize);
            benchmark::DoNotOptimize(reader.read());
        }
    }
}

BENCHMARK(ourColdLoad)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(ourWarmLoad)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(qtFullDecodeAndSmoothScale)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(qtReaderScaledSize)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Keeps each benchmark's time per iteration for the summary.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                secondsPerIteration[run.run_name.function_name] = run.real_accumulated_time / double(run.iterations);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> secondsPerIteration;
};

void printSummary(const RecordingReporter& reporter)
{
    const auto& t = reporter.secondsPerIteration;
    if (t.size() < 4)
        return;
    const double cold = t.at("ourColdLoad"), warm = t.at("ourWarmLoad");
    const double naive = t.at("qtFullDecodeAndSmoothScale"), scaledReader = t.at("qtReaderScaledSize");
    pictures().clearCache();
    for (const QString& path : photoPaths())
        pictures().load(path, kTileSize);
    const double cachedBytesPerPicture = double(pictures().cacheStats().bytes) / kPhotoCount;
    const double fullBytes = double(kPhotoSize.width()) * kPhotoSize.height() * 4;
    std::printf("\nNine %dx%d JPEGs for %dx%d tiles\n", kPhotoSize.width(), kPhotoSize.height(), kTileSize.width(),
                kTileSize.height());
    std::printf("  cold load vs full decode + smooth scale: %6.2fx faster (target >= 2)\n", naive / cold);
    std::printf("  cold load vs QImageReader::setScaledSize: %6.2fx faster (target >= 1)\n", scaledReader / cold);
    std::printf("  warm load (cache hit) vs cold load:       %6.0fx faster (target >= 50)\n", cold / warm);
    std::printf("  cached bytes per picture: %.0f KB, %.1f%% of the %.0f KB decoded in full\n",
                cachedBytesPerPicture / 1024, 100 * cachedBytesPerPicture / fullBytes, fullBytes / 1024);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    std::printf("Writing %d camera-like JPEGs...\n", kPhotoCount);
    writePhotos(folder.path());
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printSummary(reporter);
    benchmark::Shutdown();
    return 0;
}
