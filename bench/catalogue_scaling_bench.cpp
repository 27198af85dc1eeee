// How reading a large catalogue grows, in CPU time: the checker on 1,000 and
// 16,000 categories and on one category of 1,000 and of 8,000 pictures; the
// editor opening a folder, renaming one picture and saving on 1,000, 4,000
// and 16,000 categories and on the same single categories, and deleting the
// first of 1,000 and of 4,000 categories. Then the checker's peak memory on a
// 60 MB Game.ini of short lines (the largest it reads is 64 MB), and the
// game's peak memory playing a board from a 20 MB Game.ini against the same
// window on a small one. Reading that is linear in the file takes about 16
// times as long for 16 times the categories, and 8 times for 8 times the
// pictures.
#include "check_ini/ini_checker.h"
#include "editor/game_document.h"
#include "journal/journal_location.h"
#include "journal/journal_writer.h"
#include "platform/pictures/picture_memory.h"
#include "support/photo_catalogue.h"
#include "support/shown_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <ctime>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kItems = 8;

// A Game.ini of `categories` categories of eight pictures, all naming one
// small bitmap (each file is loaded once, so the text is what is measured).
// `skin` is the rest of [Main], `tile` the picture's path as written.
QByteArray catalogueIni(int categories, const QByteArray& skin = {}, const QByteArray& tile = "Pictures\\Tile.bmp")
{
    QByteArray ini = "[Main]\r\n" + skin + "CategoryCount=" + QByteArray::number(categories) + "\r\n[Category]\r\n";
    for (int c = 1; c <= categories; ++c)
        ini += "Category" + QByteArray::number(c) + "ItemsCount=" + QByteArray::number(kItems) + "\r\n";
    for (int c = 1; c <= categories; ++c) {
        ini += "[Category" + QByteArray::number(c) + "]\r\n;Name=Group " + QByteArray::number(c) + "\r\n";
        for (int i = 1; i <= kItems; ++i) {
            ini += "Item" + QByteArray::number(i) + "File=" + tile + "\r\n";
            ini += "Item" + QByteArray::number(i) + "Name=Item " + QByteArray::number(i) + "\r\n";
        }
    }
    return ini;
}

// One category of `items` pictures.
QByteArray oneCategoryIni(int items)
{
    QByteArray ini = "[Main]\r\nCategoryCount=1\r\n[Category]\r\nCategory1ItemsCount=" + QByteArray::number(items) +
        "\r\n[Category1]\r\n;Name=Group\r\n";
    for (int i = 1; i <= items; ++i) {
        ini += "Item" + QByteArray::number(i) + "File=Pictures\\Tile.bmp\r\n";
        ini += "Item" + QByteArray::number(i) + "Name=Item " + QByteArray::number(i) + "\r\n";
    }
    return ini;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QString gameFolder(QTemporaryDir& root, const QString& name, const QByteArray& ini)
{
    const QString folder = root.filePath(name);
    QDir().mkpath(folder + QStringLiteral("/Pictures"));
    QImage tile(16, 16, QImage::Format_RGB32);
    tile.fill(Qt::darkCyan);
    tile.save(folder + QStringLiteral("/Pictures/Tile.bmp"), "BMP");
    writeFile(folder + QStringLiteral("/Game.ini"), ini);
    return folder;
}

QString gameFolder(QTemporaryDir& root, int categories)
{
    return gameFolder(root, QString::number(categories), catalogueIni(categories));
}

double processCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// CPU time, which the machine's other load disturbs far less than the clock.
template <typename Step> double bestOfMs(int runs, Step step)
{
    double best = 1e30;
    for (int run = 0; run < runs; ++run) {
        const double start = processCpuMs();
        step();
        best = std::min(best, processCpuMs() - start);
    }
    return best;
}

double checkerMs(const QString& folder)
{
    return bestOfMs(3, [&] {
        const check_ini::FileCheck check = check_ini::checkGameIniFile(folder + QStringLiteral("/Game.ini"), folder);
        if (!check.readable)
            std::printf("the checker could not read %s\n", qPrintable(folder));
    });
}

// Opens the folder, renames one picture and saves, as a parent would.
double editorMs(const QString& folder)
{
    return bestOfMs(3, [&] {
        editor::GameDocument document;
        if (!document.open(folder).isEmpty())
            std::printf("the editor could not open %s\n", qPrintable(folder));
        const int category = document.catalogue().size() > 1 ? 1 : 0;
        document.renameItem(category, 1, QStringLiteral("Renamed"));
        QString error;
        if (document.save(true, &error) != editor::GameDocument::SaveResult::Saved)
            std::printf("the editor could not save: %s\n", qPrintable(error));
    });
}

// Opens the folder, deletes its first category (every category after it
// moves up a place) and saves. Once: it is the slowest step measured here.
double editorDeleteMs(const QString& folder)
{
    return bestOfMs(1, [&] {
        editor::GameDocument document;
        if (!document.open(folder).isEmpty())
            std::printf("the editor could not open %s\n", qPrintable(folder));
        document.deleteCategory(0);
        QString error;
        if (document.save(true, &error) != editor::GameDocument::SaveResult::Saved)
            std::printf("the editor could not save: %s\n", qPrintable(error));
    });
}

double statusMegabytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field)) + 1).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

// The checker's peak resident memory on `path`, in a child process of its
// own, from the start of the check.
double checkerPeakMegabytes(const QString& path)
{
    int ends[2];
    if (pipe(ends) != 0)
        return 0;
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5");
        clear.close();
        check_ini::checkGameIniFile(path, QFileInfo(path).absolutePath());
        const double peak = statusMegabytes("VmHWM:");
        const bool sent = write(ends[1], &peak, sizeof peak) == ssize_t(sizeof peak);
        _exit(sent ? 0 : 1);
    }
    close(ends[1]);
    double peak = 0;
    if (read(ends[0], &peak, sizeof peak) != ssize_t(sizeof peak))
        peak = 0;
    close(ends[0]);
    waitpid(child, nullptr, 0);
    return peak;
}

// The game's peak resident memory: the window shown on the Game.ini of
// `folder`, game 1 started and its first board drawn, as a child would, with
// the play recorded in a journal of its own. Run in this program started
// afresh (never a fork of a process with threads), which prints the peak.
double gamePeakMegabytes(const QString& folder)
{
    QProcess game;
    game.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--game-peak"), folder});
    if (!game.waitForFinished(600000))
        return 0;
    return QByteArray(game.readAllStandardOutput()).trimmed().toDouble();
}

int printGamePeak(const QString& folder)
{
    double peak = 0;
    {
        QTemporaryDir journalFolder;
        journal::JournalWriter writer {
            journal::journalLocationFromText(journalFolder.filePath(QStringLiteral("journal.sqlite")))};
        bench::ShownWindow shown(folder + QStringLiteral("/Game.ini"), true, &writer);
        for (const char* image : {"imGame1Sel", "imYes"}) {
            QTest::mouseClick(&shown.window->image(QString::fromLatin1(image)), Qt::LeftButton, Qt::NoModifier,
                              QPoint(2, 2));
            shown.clock.advance(500);
            bench::paintPending();
        }
        shown.clock.advance(2000);
        bench::paintPending();
        writer.flush();
        peak = statusMegabytes("VmHWM:");
    }
    std::printf("%.1f\n", peak);
    return 0;
}

// The demo's background and button looks, for the game's window.
QByteArray demoSkin()
{
    const QByteArray demo = QFile::encodeName(QDir::cleanPath(bench::demoFolder()));
    QByteArray skin = "BackGroundPicture=" + demo + "/Pictures/Background.jpg\r\n";
    for (const char* button : {"Game1", "Game2", "Game3", "Game4", "Close", "Back", "Change", "Yes", "No", "Ok"}) {
        for (const char* look : {"", "Over", "Press"})
            skin +=
                QByteArray(button) + "Button" + look + "=" + demo + "/Pictures/Buttons/" + button + look + ".bmp\r\n";
    }
    return skin;
}

// A game folder whose catalogue of the demo's skin and a tile is the first of
// at least `megabytes` of text (1,000 categories at the least).
QString gameFolderOfSize(QTemporaryDir& root, const QString& name, int megabytes)
{
    const QString folder = gameFolder(root, name, {});
    const QByteArray tile = QFile::encodeName(folder) + "/Pictures/Tile.bmp";
    int categories = 1000;
    QByteArray ini = catalogueIni(categories, demoSkin(), tile);
    while (ini.size() < qsizetype(megabytes) << 20) {
        categories = int(double(categories) * (double(qsizetype(megabytes) << 20) / double(ini.size())) + 1);
        ini = catalogueIni(categories, demoSkin(), tile);
    }
    writeFile(folder + QStringLiteral("/Game.ini"), ini);
    return folder;
}

// A Game.ini of one section and `megabytes` of "a=b" lines, written as it
// is made so that this process never holds it.
QString shortLinesIni(QTemporaryDir& root, int megabytes)
{
    const QString path = root.filePath(QStringLiteral("short-lines.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return path;
    file.write("[Main]\r\n");
    QByteArray block;
    for (int i = 0; i < (1 << 20) / 5; ++i)
        block += "a=b\r\n";
    for (int i = 0; i < megabytes; ++i)
        file.write(block);
    return path;
}

} // namespace

int main(int argc, char** argv)
{
    // As the game and the editor do.
    platform::pictures::returnFreedPicturesToTheSystem();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--game-peak")
        return printGamePeak(QString::fromLocal8Bit(argv[2]));
    // Each figure as soon as it is measured.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QTemporaryDir root;

    const QString small = gameFolder(root, 1000);
    const QString editorLarge = gameFolder(root, 4000);
    const QString checkerLarge = gameFolder(root, 16000);
    const QString fewItems = gameFolder(root, QStringLiteral("items1000"), oneCategoryIni(1000));
    const QString manyItems = gameFolder(root, QStringLiteral("items8000"), oneCategoryIni(8000));

    const double checkSmall = checkerMs(small);
    const double checkLarge = checkerMs(checkerLarge);
    std::printf("checker, 1,000 categories:      %8.1f ms\n", checkSmall);
    std::printf("checker, 16,000 categories:     %8.1f ms  x%.1f of 1,000 (16 is linear)  target < 1000 ms: %s\n",
                checkLarge, checkLarge / checkSmall, checkLarge < 1000 ? "met" : "NOT met");

    const double editSmall = editorMs(small);
    const double editLarge = editorMs(editorLarge);
    std::printf("editor open+edit+save, 1,000:   %8.1f ms\n", editSmall);
    std::printf("editor open+edit+save, 4,000:   %8.1f ms  x%.1f of 1,000 (4 is linear)  target < 1000 ms: %s\n",
                editLarge, editLarge / editSmall, editLarge < 1000 ? "met" : "NOT met");
    const double editHuge = editorMs(checkerLarge);
    std::printf("editor open+edit+save, 16,000:  %8.1f ms  x%.1f of 1,000 (16 is linear)  target within 3x of "
                "linear, x48: %s\n",
                editHuge, editHuge / editSmall, editHuge / editSmall < 48 ? "met" : "NOT met");

    const double checkFew = checkerMs(fewItems);
    const double checkMany = checkerMs(manyItems);
    std::printf("checker, 1 category of 1,000 pictures:  %8.1f ms\n", checkFew);
    std::printf("checker, 1 category of 8,000 pictures:  %8.1f ms  x%.1f of 1,000 (8 is linear)  target within 3x "
                "of linear, x24: %s\n",
                checkMany, checkMany / checkFew, checkMany / checkFew < 24 ? "met" : "NOT met");
    const double editFew = editorMs(fewItems);
    const double editMany = editorMs(manyItems);
    std::printf("editor open+edit+save, 1 category of 1,000 pictures:  %8.1f ms\n", editFew);
    std::printf("editor open+edit+save, 1 category of 8,000 pictures:  %8.1f ms  x%.1f of 1,000 (8 is linear)  "
                "target within 3x of linear, x24: %s\n",
                editMany, editMany / editFew, editMany / editFew < 24 ? "met" : "NOT met");

    const QString gameSmallFolder = gameFolderOfSize(root, QStringLiteral("game-small"), 0);
    const QString twentyMegabytes = gameFolderOfSize(root, QStringLiteral("game-20MB"), 20);
    const double iniMegabytes = double(QFileInfo(twentyMegabytes + QStringLiteral("/Game.ini")).size()) / (1 << 20);
    const double gameSmall = gamePeakMegabytes(gameSmallFolder);
    const double gameLarge = gamePeakMegabytes(twentyMegabytes);
    std::printf("game peak memory, first board of game 1, 1,000 categories (baseline): %6.0f MB\n", gameSmall);
    std::printf("game peak memory, first board of game 1, a %.0f MB Game.ini: %6.0f MB = baseline + x%.1f of the "
                "file  target < x5: %s\n",
                iniMegabytes, gameLarge, (gameLarge - gameSmall) / iniMegabytes,
                gameLarge - gameSmall < 5 * iniMegabytes ? "met" : "NOT met");

    // Below the 64 MB a Game.ini may be: a larger one is refused unread.
    const int megabytes = argc == 2 ? QByteArray(argv[1]).toInt() : 60;
    const QString big = shortLinesIni(root, megabytes);
    const double fileMegabytes = double(QFileInfo(big).size()) / (1 << 20);
    const double peak = checkerPeakMegabytes(big);
    std::printf("checker peak memory on a %.0f MB Game.ini of short lines: %.0f MB = x%.1f of the file  "
                "target < x4: %s\n",
                fileMegabytes, peak, peak / fileMegabytes, peak < 4 * fileMegabytes ? "met" : "NOT met");

    // Last, as it takes long where an edit walks the whole file per line.
    const double deleteSmall = editorDeleteMs(small);
    std::printf("editor delete the first category+save, 1,000:  %8.1f ms\n", deleteSmall);
    const double deleteLarge = editorDeleteMs(editorLarge);
    std::printf("editor delete the first category+save, 4,000:  %8.1f ms  x%.1f of 1,000 (4 is linear)  target "
                "within 3x of linear, x12: %s\n",
                deleteLarge, deleteLarge / deleteSmall, deleteLarge / deleteSmall < 12 ? "met" : "NOT met");
    return 0;
}
