// Every play recorded in the results journal as it was played: a seeded play
// of each game, by mouse, keys and the switch, written to a real SQLite
// journal and read back row by row.
#include "build_catalogue/category_names.h"
#include "journal/journal_writer.h"
#include "ui/access_test.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <algorithm>
#include <cmath>

namespace {

class RecordedPlayTest : public AccessTest {
protected:
    ~RecordedPlayTest() override
    {
        window.reset(); // before the journal it records to
        QSqlDatabase::removeDatabase(connection_);
    }

    // The usual skin, its categories named as the editor names them.
    void writeNamedSkin()
    {
        writeSkin(8, 4);
        QFile file(iniPath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray named = build_catalogue::withCategoryNames(
            file.readAll(), {"Звери", "Фрукты", "Дома", "Машины", "Птицы", "Цветы", "Игрушки", "Посуда"});
        file.close();
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(named);
    }

    void showRecordedWindow()
    {
        writer = std::make_unique<journal::JournalWriter>(journal::journalLocationFromText(journalFile()));
        window = std::make_unique<T_Main>(MainWindowServices {clock, pictures, iniPath(), [this] { return desktop; },
                                                              false, writer.get(), QStringLiteral("Маша")});
        window->show();
    }

    QString journalFile() const { return dir.filePath(QStringLiteral("journal.sqlite")); }

    // Starts the play on the information screen's word, as Yes does.
    void startPlayAtOnce(int game)
    {
        w().panel(QStringLiteral("paInfo")).tag = game;
        asEvent([&] { w().StartPlay(); });
    }
    int answer() { return static_cast<int>(w().Answer); }
    // Game 2's pair, from its code.
    std::pair<int, int> pair() { return {answer(), static_cast<int>(std::lround(w().Answer * 10)) % 10}; }
    int game()
    {
        for (int game = 1; game <= 4; ++game) {
            if (!w().panel(QStringLiteral("paGame%1").arg(game)).isHidden())
                return game;
        }
        return 0;
    }
    // The first tile of the board on the screen that is none of `these`.
    int tileOtherThan(std::initializer_list<int> these)
    {
        for (int tile = 1; tile <= 9; ++tile) {
            if (std::find(these.begin(), these.end(), tile) == these.end() && (game() != 1 || tile != 5))
                return tile;
        }
        return 0;
    }
    // Tab from the tile focused (the first one when none is) to `tile`, and Enter.
    void chooseByKeys(int tile)
    {
        for (int step = 0; step < 12 && focused() != tileName(game(), tile); ++step)
            key(Qt::Key_Tab);
        key(Qt::Key_Return);
    }
    // The scanning walks on to `tile`, a second a step, and the switch selects
    // it; the first press of a screen only starts the scanning.
    void chooseBySwitch(int tile)
    {
        if (focused().isEmpty())
            key(Qt::Key_Space);
        for (int step = 0; step < 12 && focused() != tileName(game(), tile); ++step)
            advance(1000);
        key(Qt::Key_Space);
    }

    // Closes the window (a play under way is left), waits for the journal
    // and reads back what it holds: per play, its tasks with their pictures
    // and choices, times as milliseconds since the play started.
    QString recorded()
    {
        window.reset();
        writer.reset();
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
        db.setDatabaseName(journalFile());
        if (!db.open())
            return QStringLiteral("cannot open the journal");
        QStringList rows;
        const QString folder = dir.path() + QLatin1Char('/');
        QSqlQuery plays(QStringLiteral("SELECT p.id, c.name, p.game, p.folder, p.started, p.ended, p.verdict,"
                                       " p.seconds FROM plays p JOIN children c ON c.id = p.child ORDER BY p.started"),
                        db);
        while (plays.next()) {
            const qint64 started = plays.value(4).toLongLong();
            rows << QStringLiteral("play %1 game %2 %3 started %4 ended +%5 \"%6\" %7 s")
                        .arg(plays.value(1).toString())
                        .arg(plays.value(2).toInt())
                        .arg(plays.value(3).toString() == dir.path() ? QStringLiteral("in the folder")
                                                                     : plays.value(3).toString())
                        .arg(started)
                        .arg(plays.value(5).toLongLong() - started)
                        .arg(plays.value(6).toString())
                        .arg(plays.value(7).toInt());
            QSqlQuery tasks(db);
            tasks.prepare(QStringLiteral("SELECT id, number, shown, board FROM tasks WHERE play = ? ORDER BY number"));
            tasks.addBindValue(plays.value(0));
            tasks.exec();
            while (tasks.next()) {
                rows << QStringLiteral(" task %1 +%2")
                            .arg(tasks.value(1).toInt())
                            .arg(tasks.value(2).toLongLong() - started);
                // The board: picture ids tile by tile, "*" after an answer's.
                const QStringList board = tasks.value(3).toString().split(QLatin1Char(','));
                for (int tile = 1; tile <= board.size(); ++tile) {
                    QString id = board[tile - 1];
                    if (id.isEmpty())
                        continue;
                    const bool answer = id.endsWith(QLatin1Char('*'));
                    id.remove(QLatin1Char('*'));
                    QSqlQuery pictures(db);
                    pictures.prepare(QStringLiteral("SELECT file, category, item FROM pictures WHERE id = ?"));
                    pictures.addBindValue(id.toLongLong());
                    pictures.exec();
                    if (!pictures.next()) {
                        rows << QStringLiteral("  %1 no such picture %2").arg(tile).arg(id);
                        continue;
                    }
                    rows << QStringLiteral("  %1 %2 %3 %4%5")
                                .arg(tile)
                                .arg(pictures.value(0).toString().remove(folder))
                                .arg(pictures.value(1).toString(), pictures.value(2).toString())
                                .arg(answer ? QStringLiteral(" *") : QString());
                }
                QSqlQuery choices(db);
                choices.prepare(
                    QStringLiteral("SELECT tile, is_right, ms, input FROM choices WHERE task = ? ORDER BY seq"));
                choices.addBindValue(tasks.value(0));
                choices.exec();
                while (choices.next()) {
                    rows << QStringLiteral("  chose %1: %2, %3 ms, %4")
                                .arg(choices.value(0).toInt())
                                .arg(choices.value(1).toBool() ? QStringLiteral("right") : QStringLiteral("wrong"))
                                .arg(choices.value(2).toLongLong())
                                .arg(choices.value(3).toString());
                }
            }
        }
        return rows.join(QLatin1Char('\n'));
    }

    // The tasks the journal holds now, once what was handed over is written.
    int tasksWritten()
    {
        writer->flush();
        int count = -1;
        {
            auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_ + QStringLiteral("-count"));
            db.setDatabaseName(journalFile());
            QSqlQuery query(db);
            if (db.open() && query.exec(QStringLiteral("SELECT COUNT(*) FROM tasks")) && query.next())
                count = query.value(0).toInt();
        }
        QSqlDatabase::removeDatabase(connection_ + QStringLiteral("-count"));
        return count;
    }

    std::unique_ptr<journal::JournalWriter> writer;

private:
    const QString connection_ = QUuid::createUuid().toString();
};

// Game 1 by mouse and keys to its verdict: the sample in the centre is on the
// board as tile 5 but answers nothing; the milliseconds count from each board.
TEST_F(RecordedPlayTest, Game1ByMouseAndKeysToTheVerdict)
{
    writeNamedSkin();
    showRecordedWindow();
    startPlay(1);
    advance(1200);
    click(tileName(1, tileOtherThan({answer()})));
    advance(300);
    click(tileName(1, answer()));
    advance(800);
    chooseByKeys(answer());
    advance(2000);
    click(tileName(1, answer()));
    ASSERT_EQ(visibleScreen(), QStringLiteral("paInfo"));

    EXPECT_EQ(recorded().toStdString(),
              R"(play Маша game 1 in the folder started 20261715 ended +4300 "Время: 4 сек. Отлично!" 4 s
 task 1 +0
  1 c7i4.bmp Игрушки Имя 7-4 *
  2 c6i4.bmp Цветы Имя 6-4
  3 c5i1.bmp Птицы Имя 5-1
  4 c1i1.bmp Звери Имя 1-1
  5 c7i2.bmp Игрушки Имя 7-2
  6 c4i1.bmp Машины Имя 4-1
  7 c3i1.bmp Дома Имя 3-1
  8 c8i2.bmp Посуда Имя 8-2
  9 c2i2.bmp Фрукты Имя 2-2
  chose 2: wrong, 1200 ms, mouse
  chose 1: right, 1500 ms, mouse
 task 2 +1500
  1 c7i2.bmp Игрушки Имя 7-2
  2 c6i4.bmp Цветы Имя 6-4
  3 c5i1.bmp Птицы Имя 5-1
  4 c1i1.bmp Звери Имя 1-1
  5 c2i2.bmp Фрукты Имя 2-2
  6 c4i1.bmp Машины Имя 4-1
  7 c3i1.bmp Дома Имя 3-1
  8 c8i2.bmp Посуда Имя 8-2
  9 c2i2.bmp Фрукты Имя 2-2 *
  chose 9: right, 800 ms, keyboard
 task 3 +2300
  1 c7i2.bmp Игрушки Имя 7-2
  2 c6i4.bmp Цветы Имя 6-4
  3 c5i1.bmp Птицы Имя 5-1 *
  4 c1i1.bmp Звери Имя 1-1
  5 c5i2.bmp Птицы Имя 5-2
  6 c4i1.bmp Машины Имя 4-1
  7 c3i1.bmp Дома Имя 3-1
  8 c8i2.bmp Посуда Имя 8-2
  9 c2i2.bmp Фрукты Имя 2-2
  chose 3: right, 2000 ms, mouse)");
}

// Game 2, the pair picked in two clicks, and the play left with Back on its
// second board: the board is still recorded, the verdict empty. A solved pair
// is kept at once, not with the next board half a second later.
TEST_F(RecordedPlayTest, Game2PairsAndThePlayLeftWithBack)
{
    writeNamedSkin();
    showRecordedWindow();
    startPlay(2);
    const auto [first, second] = pair();
    advance(400);
    click(tileName(2, tileOtherThan({first, second})));
    advance(500);
    click(tileName(2, first));
    advance(400);
    click(tileName(2, second));
    EXPECT_EQ(tasksWritten(), 1);
    advance(500); // the next board
    advance(600);
    click(tileName(2, pair().first));
    click(QStringLiteral("imGame2Back"));
    advance(500);
    ASSERT_EQ(visibleScreen(), QStringLiteral("paMenu"));

    EXPECT_EQ(recorded().toStdString(), R"(play Маша game 2 in the folder started 20261715 ended +2900 "" 0 s
 task 1 +0
  1 c7i3.bmp Игрушки Имя 7-3
  2 c5i2.bmp Птицы Имя 5-2
  3 c1i4.bmp Звери Имя 1-4
  4 c6i3.bmp Цветы Имя 6-3
  5 c5i4.bmp Птицы Имя 5-4
  6 c3i1.bmp Дома Имя 3-1 *
  7 c7i1.bmp Игрушки Имя 7-1
  8 c3i1.bmp Дома Имя 3-1 *
  9 c4i2.bmp Машины Имя 4-2
  chose 1: wrong, 400 ms, mouse
  chose 8: right, 900 ms, mouse
  chose 6: right, 1300 ms, mouse
 task 2 +1800
  1 c7i3.bmp Игрушки Имя 7-3
  2 c6i1.bmp Цветы Имя 6-1
  3 c5i4.bmp Птицы Имя 5-4
  4 c5i3.bmp Птицы Имя 5-3
  5 c6i4.bmp Цветы Имя 6-4
  6 c3i1.bmp Дома Имя 3-1 *
  7 c3i4.bmp Дома Имя 3-4
  8 c8i1.bmp Посуда Имя 8-1
  9 c3i1.bmp Дома Имя 3-1 *
  chose 9: right, 600 ms, mouse)");
}

// Game 3 with one switch: the scanning walks the tiles, a press selects.
TEST_F(RecordedPlayTest, Game3ByTheSwitch)
{
    ini.set(QStringLiteral("Access"), QStringLiteral("ScanInterval"), QStringLiteral("1000"));
    writeNamedSkin();
    showRecordedWindow();
    startPlayAtOnce(3);
    chooseBySwitch(tileOtherThan({answer()}));
    for (int board = 1; board <= 3; ++board)
        chooseBySwitch(answer());
    ASSERT_EQ(visibleScreen(), QStringLiteral("paInfo"));

    EXPECT_EQ(recorded().toStdString(),
              R"(play Маша game 3 in the folder started 20261215 ended +6000 "Время: 6 сек. Отлично!" 6 s
 task 1 +0
  1 c7i3.bmp Игрушки Имя 7-3
  2 c7i1.bmp Игрушки Имя 7-1
  3 c7i4.bmp Игрушки Имя 7-4
  4 c6i4.bmp Цветы Имя 6-4 *
  chose 1: wrong, 0 ms, switch
  chose 4: right, 3000 ms, switch
 task 2 +3000
  1 c3i4.bmp Дома Имя 3-4
  2 c6i2.bmp Цветы Имя 6-2 *
  3 c3i3.bmp Дома Имя 3-3
  4 c3i1.bmp Дома Имя 3-1
  chose 2: right, 3000 ms, switch
 task 3 +6000
  1 c1i4.bmp Звери Имя 1-4
  2 c8i3.bmp Посуда Имя 8-3 *
  3 c1i3.bmp Звери Имя 1-3
  4 c1i2.bmp Звери Имя 1-2
  chose 2: right, 0 ms, switch)");
}

// Game 4: the choices count from the changed board; a window closed in the
// middle of a play ends it, with its board untouched.
TEST_F(RecordedPlayTest, Game4FromTheChangeAndTheWindowClosed)
{
    writeNamedSkin();
    showRecordedWindow();
    startPlay(4);
    advance(3000);
    click(QStringLiteral("imGame4Change"));
    advance(500);
    advance(700);
    click(tileName(4, tileOtherThan({answer()})));
    advance(300);
    click(tileName(4, answer()));
    advance(1500);

    EXPECT_EQ(recorded().toStdString(), R"(play Маша game 4 in the folder started 20261715 ended +6000 "" 0 s
 task 1 +0
  1 c7i2.bmp Игрушки Имя 7-2
  2 c6i3.bmp Цветы Имя 6-3
  3 c5i2.bmp Птицы Имя 5-2
  4 c4i3.bmp Машины Имя 4-3 *
  chose 1: wrong, 700 ms, mouse
  chose 4: right, 1000 ms, mouse
 task 2 +4500
  1 c1i3.bmp Звери Имя 1-3
  2 c3i3.bmp Дома Имя 3-3
  3 c8i3.bmp Посуда Имя 8-3
  4 c5i3.bmp Птицы Имя 5-3 *)");
}

} // namespace
