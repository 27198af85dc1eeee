// What a player feels in the window: a hover, a full repaint, and the change
// from a solved board to the next one with camera photos, cold and warm, also
// with the play recorded in a results journal. Each figure is printed at the
// end beside a baseline measured in this same run, because the machine is
// shared and absolute times drift between runs.
#include "app/catalogue_names.h"
#include "app/play_journal.h"
#include "journal/journal_writer.h"
#include "platform/cp1251.h"
#include "platform/ini_file.h"
#include "platform/pictures/jpeg_decoder.h"
#include "platform/pictures/picture_service.h"
#include "support/board_solver.h"
#include "support/camera_photos.h"
#include "support/figures.h"
#include "support/libjpeg_floor.h"
#include "support/photo_catalogue.h"
#include "support/shown_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kDistinctPhotos = 8;
// Pictures of each game's new board that no earlier board showed: game 1's
// sample, game 2's eight pictures, four tiles in games 3 and 4.
constexpr int kNewPicturesPerBoard[] = {0, 1, 8, 4, 4};
// Pictures of the first board of a play: game 1's eight tiles and sample.
constexpr int kPicturesOfFirstBoard[] = {0, 9, 8, 4, 4};
// How long the player reads the information screen before pressing Yes.
constexpr int kInformationScreenSeconds = 2;

// The catalogues played: raw camera photos, and the same photos as the
// catalogue builder writes them (at most 1024 pixels).
bench::PhotoCatalogue& catalogue(bool builderMade = false)
{
    static bench::PhotoCatalogue camera;
    static bench::PhotoCatalogue builder;
    return builderMade ? builder : camera;
}

const char* catalogueName(bool builderMade)
{
    return builderMade ? " builder" : "";
}

// The baseline of every repaint figure: a bare frameless Qt window of the same
// size drawing one screen-sized picture, as any Qt program with a photo
// background does at the least.
class BareWindow : public QWidget {
public:
    BareWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    {
        resize(bench::kDesktop.width() - 50, bench::kDesktop.height() - 70);
        QImage picture(size(), QImage::Format_RGB32);
        picture.fill(QColor(90, 140, 200));
        background_ = QPixmap::fromImage(picture);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, background_); }

private:
    QPixmap background_;
};

// A widget filling the window and everything on it painted again, as when
// all of it changes. (The game's screens are the panels that fill its window.
// The widget's own update() would not do: it leaves alone what lies under
// children that paint all their pixels.)
void repaintWhole(QWidget& window)
{
    window.update();
    for (QWidget* child : window.findChildren<QWidget*>())
        child->update();
    bench::paintPending();
}

void BareWindowRepaint(benchmark::State& state)
{
    BareWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        state.SkipWithError("the bare window was not exposed");
    for (auto _ : state)
        bench::timeStep(state, "bare repaint", [&] { repaintWhole(window); });
}

void MenuRepaint(benchmark::State& state)
{
    bench::ShownWindow shown(catalogue().iniPath);
    bench::PaintCounter counter;
    for (auto _ : state)
        bench::timeStep(state, "menu repaint", [&] { repaintWhole(shown.window->panel(QStringLiteral("paMenu"))); });
    state.counters["paints"] = benchmark::Counter(double(counter.paints), benchmark::Counter::kAvgIterations);
}

QPoint centreOf(T_Main& window, const QString& name)
{
    const platform::Image& image = window.image(name);
    return image.mapTo(&window, image.rect().center());
}

// Moves from one game button onto the next, so each move takes a hovered look
// and gives the previous button its normal look back.
void HoverOntoButton(benchmark::State& state)
{
    bench::ShownWindow shown(catalogue().iniPath);
    T_Main& window = *shown.window;
    int button = 0;
    bench::PaintCounter counter;
    for (auto _ : state) {
        const QPoint target = centreOf(window, QStringLiteral("imGame%1Sel").arg(button % 4 + 1));
        ++button;
        bench::timeStep(state, "hover onto button", [&] {
            QTest::mouseMove(&window, target);
            bench::paintPending();
        });
    }
    state.counters["paints"] = benchmark::Counter(double(counter.paints), benchmark::Counter::kAvgIterations);
}

// Moves over the background while every button is normal: nothing may be read
// and nothing repainted.
void HoverOverBackground(benchmark::State& state)
{
    bench::ShownWindow shown(catalogue().iniPath);
    T_Main& window = *shown.window;
    QTest::mouseMove(&window, QPoint(20, 20));
    bench::paintPending();
    const long readsBefore = shown.iniReads;
    const long loadsBefore = shown.pictures.stats().loads;
    int step = 0;
    for (auto _ : state) {
        const QPoint target(20 + step % 2 * 10, 20 + step % 3);
        ++step;
        bench::timeStep(state, "hover over background", [&] {
            QTest::mouseMove(&window, target);
            bench::paintPending();
        });
    }
    const long reads = shown.iniReads - readsBefore;
    const long loads = shown.pictures.stats().loads - loadsBefore;
    state.counters["ini_reads"] = double(reads);
    state.counters["picture_loads"] = double(loads);
    bench::samples()["background reads"].push_back(double(reads + loads));
}

void LibjpegOneEighth(benchmark::State& state)
{
    const QStringList photos = bench::cameraPhotos(bench::photoFolder(), kDistinctPhotos);
    int next = 0;
    for (auto _ : state) {
        const QString& photo = photos[next++ % photos.size()];
        bench::timeStep(state, "libjpeg 1/8", [&] { benchmark::DoNotOptimize(bench::decodeAtOneEighth(photo)); });
    }
}

// Our JPEG decoding (libjpeg with its limits and EXIF) on the same photos and
// at the same scale, file read included, as a board's load runs it.
void OurDecoderOneEighth(benchmark::State& state)
{
    const QStringList photos = bench::cameraPhotos(bench::photoFolder(), kDistinctPhotos);
    const QSize tile = bench::kCameraPhotoSize / 8;
    int next = 0;
    for (auto _ : state) {
        const QString& photo = photos[next++ % photos.size()];
        bench::timeStep(state, "our decoder 1/8", [&] {
            QFile file(photo);
            file.open(QIODevice::ReadOnly);
            benchmark::DoNotOptimize(platform::pictures::decodeJpeg(file.readAll(), tile).pixels.width());
        });
    }
}

// From the click that solves a board to the next board painted. Cold: the
// picture cache is emptied before each solve, so every picture of the new
// board is decoded. Warm: every catalogue picture was shown before.
void BoardChange(benchmark::State& state)
{
    const int game = int(state.range(0));
    const bool cold = state.range(1) != 0;
    const bool builderMade = state.range(2) != 0;
    bench::ShownWindow shown(catalogue(builderMade).iniPath);
    T_Main& window = *shown.window;
    bench::startPlay(window, shown.clock, game);
    bench::paintPending();
    if (!cold) {
        const QSize tile = window.image(QStringLiteral("imGame%1").arg(game) + QLatin1Char('1')).size();
        for (const QString& file : catalogue(builderMade).itemFiles)
            shown.pictures.load(file, tile);
        for (int board = 0; board < 5; ++board) {
            bench::prepareSolve(window, shown.clock, game);
            bench::solveBoard(window, shown.clock, game);
            bench::paintPending();
        }
    }
    bench::PaintCounter counter;
    long decodes = 0, iniReads = 0;
    const std::string name =
        std::string("board change game ") + char('0' + game) + (cold ? " cold" : " warm") + catalogueName(builderMade);
    for (auto _ : state) {
        bench::prepareSolve(window, shown.clock, game);
        bench::paintPending();
        if (cold)
            shown.pictures.clearCache();
        const long paintsBefore = counter.paints;
        const long decodesBefore = shown.pictures.stats().decodes;
        const long readsBefore = shown.iniReads;
        bench::timeStep(state, name, [&] {
            bench::solveBoard(window, shown.clock, game);
            bench::paintPending();
        });
        decodes += shown.pictures.stats().decodes - decodesBefore;
        iniReads += shown.iniReads - readsBefore;
        if (counter.paints == paintsBefore)
            state.SkipWithError("the new board was not painted");
    }
    // Decodes (here and in the background) and Game.ini reads per board change.
    state.counters["decodes"] = benchmark::Counter(double(decodes), benchmark::Counter::kAvgIterations);
    state.counters["ini_reads"] = benchmark::Counter(double(iniReads), benchmark::Counter::kAvgIterations);
}

// A journal of its own in a temporary folder, written on its own thread.
struct TemporaryJournal {
    QTemporaryDir folder;
    journal::JournalWriter writer {journal::journalLocationFromText(folder.filePath(QStringLiteral("journal.sqlite")))};
};

// The warm board change of the builder's pictures in two windows taking
// turns, one recording the play and one not, so that both meet the same load
// of the shared machine.
void BoardChangeRecordedInTurns(benchmark::State& state)
{
    const int game = int(state.range(0));
    TemporaryJournal journal;
    bench::ShownWindow unrecorded(catalogue(true).iniPath);
    bench::ShownWindow recorded(catalogue(true).iniPath, false, &journal.writer);
    const std::string name = std::string("board change game ") + char('0' + game) + " in turns";
    const struct {
        bench::ShownWindow& shown;
        std::string name;
    } turns[] = {{unrecorded, name}, {recorded, name + " recorded"}};
    for (const auto& turn : turns) {
        bench::startPlay(*turn.shown.window, turn.shown.clock, game);
        for (int board = 0; board < 5; ++board) {
            bench::prepareSolve(*turn.shown.window, turn.shown.clock, game);
            bench::solveBoard(*turn.shown.window, turn.shown.clock, game);
            bench::paintPending();
        }
    }
    for (auto _ : state) {
        for (const auto& turn : turns) {
            bench::prepareSolve(*turn.shown.window, turn.shown.clock, game);
            bench::paintPending();
            bench::timeStep(state, turn.name, [&] {
                bench::solveBoard(*turn.shown.window, turn.shown.clock, game);
                bench::paintPending();
            });
        }
    }
    journal.writer.flush();
    if (!journal.writer.failure().isEmpty())
        state.SkipWithError("the journal was not written");
}

// The recording's own share of a board change on the user interface thread,
// alone: noting the solving choice, handing the finished board to the
// journal's thread, and noting the new board's pictures with their names.
void RecordingOfBoardChange(benchmark::State& state)
{
    const int game = int(state.range(0));
    TemporaryJournal journal;
    bench::ShownWindow shown(catalogue(true).iniPath, false, &journal.writer);
    T_Main& window = *shown.window;
    bench::startPlay(window, shown.clock, game);
    bench::paintPending();
    const int answer = static_cast<int>(window.Answer);
    // Game 2's answer is the code of its pair of tiles.
    const QList<int> answers =
        game == 2 ? QList<int> {answer, static_cast<int>(std::lround(window.Answer * 10)) % 10} : QList<int> {answer};
    PlayJournal& recording = window.playJournal();
    const std::string name = std::string("recording game ") + char('0' + game);
    for (auto _ : state) {
        bench::timeStep(state, name, [&] {
            recording.tileChosen(answer);
            recording.boardShown(game, answers);
        });
    }
    journal.writer.flush();
}

// The recording reads Game.ini's names once, at the first board of a play
// (and again only after the file changed): here a catalogue of 1,000
// pictures, the editor's category names included.
void RecordingReadsNames(benchmark::State& state)
{
    QTemporaryDir folder;
    QString ini = QStringLiteral("[Main]\r\nCategoryCount=8\r\n[Category]\r\n");
    for (int category = 1; category <= 8; ++category)
        ini += QStringLiteral("Category%1ItemsCount=125\r\n").arg(category);
    for (int category = 1; category <= 8; ++category) {
        ini += QStringLiteral("[Category%1]\r\n;Name=Категория %1\r\n").arg(category);
        for (int item = 1; item <= 125; ++item)
            ini += QStringLiteral("Item%1File=Pictures\\C%2\\%1.jpg\r\nItem%1Name=Картинка %2-%1\r\n")
                       .arg(item)
                       .arg(category);
    }
    const QString path = folder.filePath(QStringLiteral("Game.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(*platform::encodeCp1251(ini)) < 0)
        state.SkipWithError("cannot write Game.ini");
    file.close();
    for (auto _ : state) {
        CatalogueNames names(path);
        bench::timeStep(state, "names read", [&] { names.readAgainIfChanged(); });
        if (names.of(8, 125).category != QStringLiteral("Категория 8"))
            state.SkipWithError("the names were not read");
    }
}

// From Yes on the information screen, read for a few seconds after the
// program started, to the first board of the play painted: the catalogue is
// decoded in the background meanwhile, as in the program. Every iteration is
// a fresh window with nothing decoded.
void FirstBoardAfterInformationScreen(benchmark::State& state)
{
    const int game = int(state.range(0));
    const bool builderMade = state.range(1) != 0;
    const std::string name = std::string("first board game ") + char('0' + game) + catalogueName(builderMade);
    long decodes = 0;
    for (auto _ : state) {
        bench::ShownWindow shown(catalogue(builderMade).iniPath, true);
        T_Main& window = *shown.window;
        QTest::mouseClick(&window.image(QStringLiteral("imGame%1Sel").arg(game)), Qt::LeftButton, Qt::NoModifier,
                          QPoint(2, 2));
        shown.clock.advance(500);
        bench::paintPending();
        QTest::qWait(kInformationScreenSeconds * 1000);
        const long decodesBefore = shown.pictures.stats().decodes;
        bench::timeStep(state, name, [&] {
            QTest::mouseClick(&window.image(QStringLiteral("imYes")), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
            shown.clock.advance(500);
            bench::paintPending();
        });
        decodes += shown.pictures.stats().decodes - decodesBefore;
        if (window.panel(QStringLiteral("paGame%1").arg(game)).isHidden())
            state.SkipWithError("the play did not start");
    }
    // Pictures decoded by the start of the play, here or in the background.
    state.counters["decodes"] = benchmark::Counter(double(decodes), benchmark::Counter::kAvgIterations);
}

BENCHMARK(BareWindowRepaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(MenuRepaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(HoverOntoButton)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(HoverOverBackground)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(LibjpegOneEighth)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(48);
BENCHMARK(OurDecoderOneEighth)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(48);
BENCHMARK(BoardChange)
    ->ArgsProduct({{1, 2, 3, 4}, {1, 0}, {0, 1}})
    ->ArgNames({"game", "cold", "builder"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(12);
BENCHMARK(BoardChangeRecordedInTurns)
    ->DenseRange(1, 4)
    ->ArgName("game")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);
BENCHMARK(RecordingOfBoardChange)
    ->DenseRange(1, 4)
    ->ArgName("game")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(400);
BENCHMARK(RecordingReadsNames)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(FirstBoardAfterInformationScreen)
    ->ArgsProduct({{1, 2, 3, 4}, {0, 1}})
    ->ArgNames({"game", "builder"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void printSummary()
{
    auto& s = bench::samples();
    const auto has = [&](const std::string& name) { return !s[name].empty(); };
    const auto med = [&](const std::string& name) { return bench::median(s[name]); };
    const double bare = med("bare repaint");
    const double floor = med("libjpeg 1/8");
    std::printf("\nMedians over all samples; baselines from this same run (shared machine: repeat for noise)\n");
    if (has("menu repaint"))
        bench::printFigure("repaint 1870x1010 menu, photo background", med("menu repaint"), "bare window repaint", bare,
                           "< 3 ms", med("menu repaint") < 3.0);
    if (has("hover onto button"))
        bench::printFigure("hover onto a menu button, to painted", med("hover onto button"), "bare window repaint",
                           bare, "< 4 ms", med("hover onto button") < 4.0);
    if (has("hover over background")) {
        const double reads = s["background reads"].front();
        bench::printFigure("hover over background, buttons normal", med("hover over background"), "bare window repaint",
                           bare, "< 4 ms, no file read", med("hover over background") < 4.0 && reads == 0);
        std::printf("    files read during the background moves: %.0f\n", reads);
    }
    if (has("libjpeg 1/8"))
        std::printf("  libjpeg alone, 1/8 scale, one 4000x3000 photo: %.2f ms (the floor)\n", floor);
    if (has("our decoder 1/8"))
        bench::printFigure("our JPEG decoding (libjpeg), 1/8 scale, one 4000x3000 photo", med("our decoder 1/8"),
                           "libjpeg 1/8", floor, "<= 1.1x floor", med("our decoder 1/8") <= 1.1 * floor);
    for (const bool builderMade : {false, true}) {
        for (int game = 1; game <= 4; ++game) {
            const std::string prefix = std::string("board change game ") + char('0' + game);
            const std::string cold = prefix + " cold" + catalogueName(builderMade);
            const std::string warm = prefix + " warm" + catalogueName(builderMade);
            const double boardFloor = floor * kNewPicturesPerBoard[game];
            char floorLabel[64];
            std::snprintf(floorLabel, sizeof floorLabel, "libjpeg 1/8 x %d pictures", kNewPicturesPerBoard[game]);
            // One picture cannot be shared between cores: the floor itself,
            // with a tenth for what surrounds it. Four or more are decoded
            // one per core.
            const double factor = kNewPicturesPerBoard[game] >= 4 ? 0.6 : 1.1;
            char target[32];
            std::snprintf(target, sizeof target, "<= %.1fx floor", factor);
            // Builder-made pictures decode far below the camera floor; their
            // cold figure is printed against the same floor for comparison.
            if (has(cold))
                bench::printFigure(cold, med(cold), floorLabel, boardFloor, builderMade ? "(for comparison)" : target,
                                   builderMade || med(cold) <= factor * boardFloor);
            if (has(warm))
                bench::printFigure(warm, med(warm), floorLabel, boardFloor, "< 16 ms", med(warm) < 16.0);
        }
    }
    for (int game = 1; game <= 4; ++game) {
        const std::string unrecorded = std::string("board change game ") + char('0' + game) + " in turns";
        const std::string recorded = unrecorded + " recorded";
        const std::string recording = std::string("recording game ") + char('0' + game);
        // The whole board change with and without the journal: what the
        // player could feel, within the run-to-run spread of a shared machine.
        if (has(recorded) && has(unrecorded))
            bench::printFigure("board change game " + std::to_string(game) + " warm builder, recorded", med(recorded),
                               "the same unrecorded, in turns", med(unrecorded), "(for comparison)", true);
        if (has(recording) && has(unrecorded)) {
            bench::printFigure("recording's share of board change game " + std::to_string(game), med(recording),
                               "the same unrecorded, in turns", med(unrecorded), "< 0.5 ms", med(recording) < 0.5);
            std::printf("    median %.1f us, 99th percentile %.1f us\n", med(recording) * 1000,
                        bench::percentile(s[recording], 0.99) * 1000);
        }
    }
    if (has("names read") && has("board change game 3 in turns"))
        bench::printFigure("recording: Game.ini names read at a play's start, 1,000 pictures", med("names read"),
                           "board change game 3 in turns", med("board change game 3 in turns"), "< 16 ms",
                           med("names read") < 16.0);
    for (const bool builderMade : {false, true}) {
        for (int game = 1; game <= 4; ++game) {
            const std::string name = std::string("first board game ") + char('0' + game) + catalogueName(builderMade);
            if (!has(name))
                continue;
            char label[128], floorLabel[64];
            std::snprintf(label, sizeof label, "first board game %d after %d s on the information screen%s", game,
                          kInformationScreenSeconds, builderMade ? ", builder-made catalogue" : "");
            std::snprintf(floorLabel, sizeof floorLabel, "libjpeg 1/8 x %d pictures", kPicturesOfFirstBoard[game]);
            bench::printFigure(label, med(name), floorLabel, floor * kPicturesOfFirstBoard[game], "< 16 ms",
                               med(name) < 16.0);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    catalogue() = bench::writePhotoCatalogue(folder.path(), bench::demoFolder(), bench::photoFolder(), 8, 4,
                                             kDistinctPhotos, 1000000);
    const QString builderFolder = folder.filePath(QStringLiteral("builder"));
    QDir().mkpath(builderFolder);
    const QString builderPhotos = bench::photoFolder() + QStringLiteral("/builder");
    bench::builderPhotos(bench::photoFolder(), builderPhotos, kDistinctPhotos);
    catalogue(true) =
        bench::writePhotoCatalogue(builderFolder, bench::demoFolder(), builderPhotos, 8, 4, kDistinctPhotos, 1000000);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    printSummary();
    benchmark::Shutdown();
    return 0;
}
