/*
 * Fills a results journal with made-up play history for benchmarks, drawing each random value from
 * one seeded generator. The entry point opens the database, wraps the whole fill in one
 * transaction and hands it to a filler, which writes the children, then their plays, each play's
 * tasks and each task's choices. A running count of written choices decides when to stop. Because
 * draws share one sequence, adding, removing or reordering a draw changes everything generated
 * after it. The first failure returns false up through the levels, its text is kept, and the
 * transaction is rolled back.
 */
#include "journal_fixture.h"

#include "journal/board_pictures.h"
#include "journal/journal_database.h"
#include "journal/journal_schema.h"
#include "journal/task_figures.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <random>

namespace journal_fixture {

namespace {

constexpr int categories = 8, itemsPerCategory = 8, tasksPerPlay = 10;
// Indexed by the game number, 1 to 4, so entry 0 is only a placeholder. An entry must not exceed
// the 64 catalogue pictures, or drawing distinct pictures for a board would never end.
constexpr int tilesOfGame[] = {0, 8, 9, 4, 4};

class Generator {
public:
    explicit Generator(quint32 seed) : random_(seed) {}

    // Gives 0 to n - 1, so n must be at least 1; callers add 1 where they need a tile or game
    // number.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }

    // A unique id made at `time`, its random part drawn from the seeded generator.
    QString id(const QDateTime& time)
    {
        std::uniform_int_distribution<quint64> bits;
        // Drawn in a statement of its own because C++ leaves the order of evaluating arguments
        // open: two draws inside one call could swap places between compilers.
        const quint64 a = bits(random_);
        return journal::timeOrderedId(time.toMSecsSinceEpoch(), a, bits(random_));
    }

private:
    std::mt19937 random_;
};

struct Picture {
    QString file, category, item;
};

QList<Picture> catalogue()
{
    static const QStringList names {QStringLiteral("Звери"),  QStringLiteral("Фрукты"), QStringLiteral("Игрушки"),
                                    QStringLiteral("Посуда"), QStringLiteral("Одежда"), QStringLiteral("Транспорт"),
                                    QStringLiteral("Птицы"),  QStringLiteral("Овощи")};
    QList<Picture> pictures;
    for (int c = 1; c <= categories; ++c) {
        for (int i = 1; i <= itemsPerCategory; ++i)
            pictures.append(
                {QStringLiteral("Pictures/C%1/%2.jpg").arg(c, 2, 10, QChar(u'0')).arg(i, 2, 10, QChar(u'0')),
                 names[c - 1], QStringLiteral("%1 %2").arg(names[c - 1]).arg(i)});
    }
    return pictures;
}

// One INSERT of `rows` rows of `columns` values, so a board is one statement.
QString insertRows(const QString& head, int columns, int rows)
{
    // With 3 columns and 2 rows the text after the head is (?, ?, ?), (?, ?, ?). There must be at
    // least one row, since the head alone is not a complete statement.
    QString row = QStringLiteral("(") + QStringLiteral("?, ").repeated(columns - 1) + QStringLiteral("?)");
    QStringList all;
    for (int r = 0; r < rows; ++r)
        all.append(row);
    return head + all.join(QStringLiteral(", "));
}

class Filler {
public:
    Filler(QSqlDatabase& db, quint32 seed) : db_(db), random_(seed), pictures_(catalogue()), ids_(db) {}

    bool fill(int children, int choices)
    {
        QStringList childIds;
        QSqlQuery child(db_);
        child.prepare(QStringLiteral("INSERT INTO children (id, name, created) VALUES (?, ?, ?)"));
        const QDateTime first(QDate(2016, 1, 1), QTime(9, 0));
        for (int c = 1; c <= children; ++c) {
            childIds.append(random_.id(first));
            if (!journal::execWith(child,
                                   {childIds.last(), QStringLiteral("Ребёнок %1").arg(c), journal::storedTime(first)}))
                return fail(child);
        }
        // About 1.8 choices a task: enough plays for the choices asked for,
        // spread evenly over ten years, the children taking turns.
        const int plays = std::max(children, int(choices / (tasksPerPlay * 1.8)));
        // Rounded up, so that the turns cover all the plays: 1800 choices and 3 children give 100
        // plays, hence 34 for each child. The number of children divides here and must be at least
        // 1.
        const int playsPerChild = (plays + children - 1) / children;
        // Ends when the plays run out or the choices are reached, whichever comes first. The count
        // is checked only between plays, so the last play is written whole and may pass the
        // requested number.
        for (int p = 0; p < playsPerChild && written_ < choices; ++p) {
            for (int c = 0; c < children && written_ < choices; ++c) {
                // Multiplies before dividing to keep the days spread out: play 9 of 34 falls on
                // day 966. The next line shifts children by half an hour and successive plays by
                // an hour, so child 1 starts that play at 10:30.
                const qint64 day = qint64(p) * 3650 / playsPerChild;
                const QDateTime started = first.addDays(day).addSecs(c * 1800 + 3600 * (p % 8));
                const double progress = double(p) / playsPerChild; // 0 at the start, 1 after ten years
                if (!play(childIds[c], started, progress))
                    return false;
            }
        }
        return true;
    }

    QString error() const { return error_; }

private:
    bool play(const QString& child, const QDateTime& started, double progress)
    {
        const int game = 1 + random_.below(4);
        const QString playId = random_.id(started);
        QSqlQuery query(db_);
        query.prepare(QStringLiteral("INSERT INTO plays (id, child, game, folder, started, ended, verdict, seconds)"
                                     " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        const int seconds = 60 + random_.below(120);
        if (!journal::execWith(query,
                               {playId, child, game, QStringLiteral("/home/parent/Игры/Картинки"),
                                journal::storedTime(started), journal::storedTime(started.addSecs(seconds)),
                                seconds < 120 ? QStringLiteral("Отлично!") : QStringLiteral("Хорошо!"), seconds}))
            return fail(query);
        for (int number = 1; number <= tasksPerPlay; ++number) {
            // Spaces the tasks evenly through the play in whole seconds: with 95 seconds, task 3
            // is shown after 28, and task 10 at the moment the play ends.
            if (!task(playId, number, game, started.addSecs(number * seconds / tasksPerPlay), progress))
                return false;
        }
        return true;
    }

    bool task(const QString& playId, int number, int game, const QDateTime& shown, double progress)
    {
        const QString taskId = random_.id(shown);

        // The board: distinct pictures; in find the pair two tiles show the answer.
        const int tiles = tilesOfGame[game];
        QList<int> shownPictures;
        while (shownPictures.size() < tiles) {
            const int picture = random_.below(int(pictures_.size()));
            if (!shownPictures.contains(picture))
                shownPictures.append(picture);
        }
        const int answerTile = 1 + random_.below(tiles);
        // The pair is the next tile, wrapping at the end: on 9 tiles, answer 3 pairs with 4 and
        // answer 9 with 1. Zero means no pair and matches no tile, as tiles count from 1. Copying
        // the picture over leaves 8 different ones on the board.
        const int pairTile = game == 2 ? 1 + (answerTile % tiles) : 0;
        if (pairTile)
            shownPictures[pairTile - 1] = shownPictures[answerTile - 1];
        // The same board in two forms: with file and names for computing the figures, and with
        // picture ids for the stored text.
        QList<journal::BoardPicture> board;
        QList<journal::BoardTile> stored;
        for (int tile = 1; tile <= tiles; ++tile) {
            const Picture& picture = pictures_[shownPictures[tile - 1]];
            board.append({tile, picture.file, picture.category, picture.item, tile == answerTile || tile == pairTile});
            const std::optional<qint64> id = ids_.idOf({picture.file, picture.category, picture.item});
            if (!id) {
                error_ = ids_.error();
                return false;
            }
            stored.append({tile, *id, board.last().answer});
        }

        // Wrong choices first, rarer as the child grows; then the right one(s).
        QList<journal::Choice> made;
        qint64 ms = 0;
        const auto choose = [&](int tile, bool right) {
            // Times add up within a task, so each choice is later than the one before. At progress
            // 0 a choice takes 500 to 5299 ms; progress stays below 1, which keeps the range given
            // to the generator positive.
            ms += 500 + random_.below(int(4000 * (1.2 - progress)));
            made.append({tile, right, ms, random_.chance(0.8) ? journal::Input::Mouse : journal::Input::Keyboard});
        };
        // At most three wrong choices, each needing another lucky draw whose chance falls from
        // 0.45 towards 0.15. The same wrong tile can come up twice.
        while (made.size() < 3 && random_.chance(0.45 - 0.3 * progress)) {
            int tile = 1 + random_.below(tiles);
            while (tile == answerTile || tile == pairTile)
                tile = 1 + random_.below(tiles);
            choose(tile, false);
        }
        choose(answerTile, true);
        if (pairTile)
            choose(pairTile, true);

        // Computed from the very choices inserted below, so the task's summary columns and its
        // choice rows come from the same data.
        const journal::TaskFigures figures = journal::figuresOf(board, made);
        QSqlQuery query(db_);
        query.prepare(QStringLiteral("INSERT INTO tasks (id, play, number, shown, answer_tile, choices, wrong,"
                                     " first_right, ms_to_right, board) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        if (!journal::execWith(query,
                               {taskId, playId, number, journal::storedTime(shown), figures.answerTile, figures.choices,
                                figures.wrong, int(figures.firstRight), journal::storedMs(figures.msToRight),
                                journal::boardText(stored)}))
            return fail(query);
        // A flat list, six values per choice in the order of the columns named below. The counter
        // ends as the number of rows, so three choices give 18 values for three groups of
        // placeholders.
        QVariantList rows;
        int seq = 0;
        for (const journal::Choice& choice : made)
            rows << taskId << ++seq << choice.tile << int(choice.right) << qlonglong(choice.ms)
                 << journal::inputName(choice.input);
        QSqlQuery choices(db_);
        choices.prepare(
            insertRows(QStringLiteral("INSERT INTO choices (task, seq, tile, is_right, ms, input) VALUES "), 6, seq));
        if (!journal::execWith(choices, rows))
            return fail(choices);
        written_ += seq;
        return true;
    }

    bool fail(const QSqlQuery& query)
    {
        error_ = query.lastError().text();
        return false;
    }

    // Borrowed, not owned: the connection must outlive the filler.
    QSqlDatabase& db_;
    Generator random_;
    const QList<Picture> pictures_;
    journal::PictureIds ids_; // one transaction fills the journal: the ids stay valid
    qint64 written_ = 0;
    QString error_;
};

} // namespace

bool fillJournal(const journal::JournalLocation& location, int children, int choices, quint32 seed, QString* error)
{
    journal::Database database(location);
    QString problem = database.error();
    if (problem.isEmpty()) {
        QSqlDatabase& db = database.db();
        Filler filler(db, seed);
        // NOTE: one transaction of a million rows fills an SQLite file fastest
        // without the write-ahead log, which would hold every page twice; the
        // log is back once the journal is made.
        const bool sqlite = !location.isServer();
        // Set before the transaction starts, because SQLite cannot leave write-ahead logging
        // inside one. A negative cache size counts KiB, so this allows 256 MiB.
        if (sqlite) {
            QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
            QSqlQuery(db).exec(QStringLiteral("PRAGMA cache_size=-262144"));
        }
        if (!db.transaction())
            problem = db.lastError().text();
        else if (!filler.fill(children, choices)) {
            problem = filler.error();
            db.rollback();
        } else if (!db.commit()) {
            problem = db.lastError().text();
        }
        if (sqlite)
            QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    }
    // Written on success too, when it clears whatever text the caller's string held.
    if (error)
        *error = problem;
    return problem.isEmpty();
}

QString journalFileName(int children, int choices, quint32 seed)
{
    // The length of an id too: ids of another kind make another journal.
    return QStringLiteral("journal-bench-%1x%2-%3-v%4-id%5.sqlite")
        .arg(children)
        .arg(choices)
        .arg(seed)
        .arg(journal::schema::currentVersion())
        .arg(journal::newId().size());
}

} // namespace journal_fixture
