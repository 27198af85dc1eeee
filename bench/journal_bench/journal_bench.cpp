// The results journal's figures on a journal of a class's ten years (ten
// children, 1,000,000 choices): what the adults' view reads to open a child's
// game, the CSV export of one child, and the writer's cost on the game's
// thread. Each beside a baseline measured in the same run.
//
//   journal_bench [FOLDER]   the journal is made in FOLDER (default: the
//                            current folder) once and kept for later runs

#include "journal_fixture.h"

#include "journal/journal_database.h"
#include "journal/journal_reader.h"
#include "journal/journal_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int children = 10, choices = 1000000, runs = 5;
constexpr quint32 seed = 25;

// The median of `runs` runs, in milliseconds.
double medianMs(const std::function<void()>& work, int count = runs)
{
    QList<double> times;
    for (int i = 0; i < count; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.append(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void print(const char* what, double ms, double baselineMs, const char* baseline)
{
    std::printf("%-58s %9.1f ms  %6.2fx %s\n", what, ms, ms / baselineMs, baseline);
}

// The baseline: a plain SELECT of `rows` rows of the choices table, every
// value read, as any query of that many rows must.
double plainSelectMs(const QString& file, int rows)
{
    double ms = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("baseline"));
        db.setDatabaseName(file);
        db.open();
        ms = medianMs([&] {
            QSqlQuery query(db);
            query.setForwardOnly(true);
            query.exec(QStringLiteral("SELECT task, seq, tile, is_right, ms, input FROM choices LIMIT %1").arg(rows));
            qint64 sum = 0;
            while (query.next()) {
                for (int i = 0; i < 6; ++i)
                    sum += query.value(i).toString().size();
            }
            if (sum == 0)
                std::printf("(no rows)\n");
        });
    }
    QSqlDatabase::removeDatabase(QStringLiteral("baseline"));
    return ms;
}

} // namespace

// The bytes a server's database holds for the journal.
qint64 serverBytes(const journal::JournalLocation& location)
{
    journal::Database database(location);
    QSqlQuery query(database.db());
    if (!database.isOpen() || !query.exec(QStringLiteral("SELECT pg_database_size(current_database())")) ||
        !query.next())
        return -1;
    return query.value(0).toLongLong();
}

// With PICTURE_GAMES_BENCH_POSTGRES naming a server (postgresql://USER@HOST/DB
// of a user who may make databases), the size of a journal of 100,000 choices
// there, less an empty journal's, per million choices.
void serverSize()
{
    const QString named = qEnvironmentVariable("PICTURE_GAMES_BENCH_POSTGRES");
    if (named.isEmpty())
        return;
    journal::JournalLocation admin = journal::journalLocationFromText(named);
    const QString name = QStringLiteral("journal_bench_%1").arg(QCoreApplication::applicationPid());
    {
        journal::Database server(admin);
        QSqlQuery(server.db()).exec(QStringLiteral("CREATE DATABASE ") + name); // our own name, letters and digits
    }
    journal::JournalLocation location = admin;
    location.server.setPath(u'/' + name);
    constexpr int serverChoices = 100000;
    const qint64 empty = serverBytes(location);
    QString error;
    if (empty < 0 || !journal_fixture::fillJournal(location, children, serverChoices, seed, &error)) {
        std::printf("PostgreSQL journal: %s\n", qPrintable(error));
        return;
    }
    qint64 recorded = 0;
    {
        journal::Database database(location);
        QSqlQuery query(database.db());
        query.exec(QStringLiteral("VACUUM ANALYZE"));
        if (query.exec(QStringLiteral("SELECT COUNT(*) FROM choices")) && query.next())
            recorded = query.value(0).toLongLong();
    }
    const qint64 filled = serverBytes(location);
    std::printf("%-58s %9.1f MB  (%.1f MB for %lld choices; an empty journal: %.1f MB)\n",
                "journal size per million choices on PostgreSQL (<= 400)",
                recorded > 0 ? (filled - empty) / 1e6 * 1e6 / recorded : 0.0, (filled - empty) / 1e6, recorded,
                empty / 1e6);
}

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    journal::JournalLocation location;
    location.sqliteFile = folder + u'/' + journal_fixture::journalFileName(children, choices, seed);

    if (!QFile::exists(location.sqliteFile)) {
        QElapsedTimer made;
        made.start();
        QString error;
        if (!journal_fixture::fillJournal(location, children, choices, seed, &error)) {
            std::fprintf(stderr, "cannot make the journal: %s\n", qPrintable(error));
            QFile::remove(location.sqliteFile);
            return 1;
        }
        std::printf("made %s in %.1f s\n", qPrintable(location.sqliteFile), made.elapsed() / 1000.0);
    }

    journal::JournalReader reader(location);
    if (!reader.isOpen()) {
        std::fprintf(stderr, "%s\n", qPrintable(reader.error()));
        return 1;
    }
    const QString child = reader.children().value(0).id;
    constexpr int game = 1;

    // The child's rows, for the baselines of the same size.
    int childChoices = 0, gameChoices = 0;
    for (const journal::PlaySummary& play : reader.plays(child, 0)) {
        childChoices += play.choices;
        if (play.game == game)
            gameChoices += play.choices;
    }
    std::printf("journal of %d children, %d choices; the child: %d choices, %d of them in game %d\n", children, choices,
                childChoices, gameChoices, game);
    {
        // The file as a later program finds it: the write-ahead log folded in.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("size"));
        db.setDatabaseName(location.sqliteFile);
        qint64 recorded = 0;
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
            if (query.exec(QStringLiteral("SELECT COUNT(*) FROM choices")) && query.next())
                recorded = query.value(0).toLongLong();
        }
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("size"));
        const double mb = QFileInfo(location.sqliteFile).size() / 1e6;
        std::printf("%-58s %9.1f MB  (%.1f MB for %lld choices)\n", "journal size per million choices (<= 200)",
                    recorded > 0 ? mb * 1e6 / recorded : 0.0, mb, recorded);
    }

    const double selectGame = plainSelectMs(location.sqliteFile, gameChoices);
    const double selectChild = plainSelectMs(location.sqliteFile, childChoices);
    print("baseline: plain SELECT of the game's number of choices", selectGame, selectGame, "");

    int shown = 0;
    const double view = medianMs([&] {
        shown = int(reader.children().size() + reader.days(child, game).size() +
                    reader.mostMissed(child, game, 20).size() + reader.plays(child, game).size());
    });
    print("adults' view: children, days, mostMissed, plays (< 300)", view, selectGame, "the baseline");
    print("  days()", medianMs([&] { reader.days(child, game); }), selectGame, "the baseline");
    print("  mostMissed()", medianMs([&] { reader.mostMissed(child, game, 20); }), selectGame, "the baseline");
    print("  plays()", medianMs([&] { reader.plays(child, game); }), selectGame, "the baseline");

    print("baseline: plain SELECT of the child's number of choices", selectChild, selectChild, "");
    QTemporaryDir scratch;
    const double csv = medianMs(
        [&] {
            QFile out(scratch.filePath(QStringLiteral("child.csv")));
            out.open(QIODevice::WriteOnly);
            reader.exportCsv(out, child);
        },
        3);
    print("CSV export of one child (< 2000)", csv, selectChild, "the baseline");

    serverSize();

    // The writer: what recordTask costs the game's thread, against copying
    // the task (which any hand-over to another thread must do).
    journal::JournalLocation scratchJournal;
    scratchJournal.sqliteFile = scratch.filePath(QStringLiteral("writer.sqlite"));
    journal::JournalWriter writer(scratchJournal);
    writer.flush();
    const QString play =
        writer.beginPlay({QStringLiteral("Ребёнок"), 1, QStringLiteral("/g"), QDateTime::currentDateTime()});
    journal::Task task;
    task.number = 1;
    task.shown = QDateTime::currentDateTime();
    for (int tile = 1; tile <= 8; ++tile)
        task.pictures.append({tile, QStringLiteral("Pictures/C01/0%1.jpg").arg(tile), QStringLiteral("Звери"),
                              QStringLiteral("Кошка %1").arg(tile), tile == 1});
    task.choices = {{3, false, 1200, journal::Input::Mouse}, {1, true, 2500, journal::Input::Mouse}};
    constexpr int handed = 1000;
    QList<journal::Task> copies;
    copies.reserve(handed);
    const double copyMs = medianMs([&] {
        copies.clear();
        for (int i = 0; i < handed; ++i) {
            copies.append(task);
            copies.last().number = i; // a copy of its own, as a hand-over makes
        }
    });
    const double recordMs = medianMs([&] {
        for (int i = 0; i < handed; ++i)
            writer.recordTask(play, task);
    });
    std::printf("%-58s %9.2f us  %6.2fx copying the task (%.2f us)\n",
                "writer: recordTask on the caller's thread (< 500)", recordMs * 1000 / handed, recordMs / copyMs,
                copyMs * 1000 / handed);
    writer.flush();

    // The same while another program holds the journal's write lock: what
    // the game's thread waits at the longest for one hand-over, and whether
    // every task is written once the lock is gone.
    const auto longestCallUs = [&](const QString& playId) {
        qint64 longest = 0;
        for (int i = 0; i < handed; ++i) {
            QElapsedTimer call;
            call.start();
            writer.recordTask(playId, task);
            longest = std::max(longest, call.nsecsElapsed());
        }
        return longest / 1000.0;
    };
    const double freeUs = longestCallUs(play);
    writer.flush();
    double lockedUs = 0;
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other program"));
        other.setDatabaseName(scratchJournal.sqliteFile);
        other.open();
        QSqlQuery(other).exec(QStringLiteral("BEGIN EXCLUSIVE"));
        lockedUs = longestCallUs(play);
        QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other program"));
    const bool allWritten = writer.waitUntilDone(60000);
    std::printf("%-58s %9.1f us  %6.2fx unlocked (%.1f us); all written: %s\n",
                "writer: longest recordTask, journal locked (< 16000)", lockedUs, lockedUs / freeUs, freeUs,
                allWritten ? "yes" : "NO");
    return shown > 0 && allWritten ? 0 : 1;
}
