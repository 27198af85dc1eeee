#include "journal/journal_sender.h"

#include "journal/board_pictures.h"
#include "journal/journal_database.h"
#include "journal/journal_dialect.h"
#include "journal/journal_log.h"
#include "journal/journal_text.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace journal {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr milliseconds kFirstPause {1000}, kLongestPause {30000};
// How long the game's end waits for a send under way before it leaves it.
constexpr milliseconds kStopWait {500};
constexpr int kBatch = 200;

struct Entry {
    QString id;
    int kind = 0; // 1 a play, 2 a task
    QString mark;
};

// One send: what the outbox holds goes to the server in transactions of a
// batch each, then leaves the outbox. Lives on the sender's thread.
class Sending {
public:
    Sending(Database& local, QSqlDatabase& server)
        : local_(local.db()), server_(server), picturesHere_(local_), picturesThere_(server_)
    {
    }

    // Sends everything; the reason when something could not be sent.
    QString all()
    {
        for (;;) {
            QList<Entry> entries;
            if (QString problem = waiting(&entries); !problem.isEmpty())
                return problem;
            if (entries.isEmpty())
                return {};
            if (QString problem = send(entries); !problem.isEmpty())
                return problem;
            if (QString problem = forget(entries); !problem.isEmpty())
                return problem;
        }
    }

private:
    QString waiting(QList<Entry>* entries)
    {
        QSqlQuery query(local_);
        if (!query.exec(QStringLiteral("SELECT id, kind, mark FROM outbox ORDER BY mark LIMIT %1").arg(kBatch)))
            return query.lastError().text();
        while (query.next())
            entries->append({query.value(0).toString(), query.value(1).toInt(), query.value(2).toString()});
        return {};
    }

    QString send(const QList<Entry>& entries)
    {
        if (QSqlError begun = dialect::beginWrite(server_); begun.isValid())
            return begun.text();
        QString problem;
        QSet<QString> playsSent;
        for (const Entry& entry : entries) {
            if (entry.kind == 1 && !playsSent.contains(entry.id)) {
                problem = sendPlay(entry.id);
                playsSent.insert(entry.id);
            } else if (entry.kind == 2) {
                problem = sendTask(entry.id, &playsSent);
            }
            if (!problem.isEmpty())
                break;
        }
        if (problem.isEmpty() && server_.commit())
            return {};
        if (problem.isEmpty())
            problem = server_.lastError().text();
        server_.rollback();
        return problem;
    }

    // What was sent leaves the outbox, unless it changed meanwhile (a play
    // that ended while it was being sent goes again).
    QString forget(const QList<Entry>& entries)
    {
        if (QSqlError begun = dialect::beginWrite(local_); begun.isValid())
            return begun.text();
        QSqlQuery query(local_);
        query.prepare(QStringLiteral("DELETE FROM outbox WHERE id = ? AND mark = ?"));
        for (const Entry& entry : entries) {
            if (!execWith(query, {entry.id, entry.mark})) {
                const QString problem = query.lastError().text();
                local_.rollback();
                return problem;
            }
        }
        if (local_.commit())
            return {};
        const QString problem = local_.lastError().text();
        local_.rollback();
        return problem;
    }

    // Reads one row of the local journal; false with `problem` set when the
    // query failed, false with it empty when there is no such row.
    bool readRow(QSqlQuery& query, const QString& statement, const QVariantList& values, QString* problem)
    {
        query.prepare(statement);
        if (!execWith(query, values)) {
            *problem = query.lastError().text();
            return false;
        }
        return query.next();
    }

    // Writes on the server what `select` reads here, row by row, with the
    // same values in the same order.
    QString copy(const QString& select, const QVariantList& values, const QString& insert)
    {
        QSqlQuery from(local_);
        from.setForwardOnly(true);
        from.prepare(select);
        if (!execWith(from, values))
            return from.lastError().text();
        QSqlQuery to(server_);
        to.prepare(insert);
        while (from.next()) {
            for (int i = 0; i < from.record().count(); ++i)
                to.bindValue(i, from.value(i));
            if (!to.exec())
                return to.lastError().text();
        }
        return {};
    }

    QString sendPlay(const QString& playId)
    {
        QSqlQuery play(local_);
        QString problem;
        if (!readRow(play,
                     QStringLiteral("SELECT child, game, folder, started, ended, verdict, seconds FROM plays"
                                    " WHERE id = ?"),
                     {playId}, &problem))
            return problem; // a play deleted here meanwhile has nothing left to send
        const QString child = serverChild(play.value(0).toString(), &problem);
        if (child.isEmpty())
            return problem;
        QSqlQuery to(server_);
        // A play is sent when it begins and again when it ends.
        to.prepare(QStringLiteral("INSERT INTO plays (id, child, game, folder, started, ended, verdict, seconds)"
                                  " VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (id) DO UPDATE SET"
                                  " ended = excluded.ended, verdict = excluded.verdict, seconds = excluded.seconds"));
        if (!execWith(to,
                      {playId, child, play.value(1), play.value(2), play.value(3), play.value(4), play.value(5),
                       play.value(6)}))
            return to.lastError().text();
        return {};
    }

    QString sendTask(const QString& taskId, QSet<QString>* playsSent)
    {
        QSqlQuery task(local_);
        QString problem;
        if (!readRow(task, QStringLiteral("SELECT play FROM tasks WHERE id = ?"), {taskId}, &problem))
            return problem;
        const QString playId = task.value(0).toString();
        if (!playsSent->contains(playId)) {
            if (problem = sendPlay(playId); !problem.isEmpty())
                return problem;
            playsSent->insert(playId);
        }
        // The task's row, its board in the server's picture ids.
        QSqlQuery row(local_);
        if (!readRow(row,
                     QStringLiteral("SELECT id, play, number, shown, answer_tile, choices, wrong, first_right,"
                                    " ms_to_right, board FROM tasks WHERE id = ?"),
                     {taskId}, &problem))
            return problem;
        QList<BoardTile> board;
        for (BoardTile tile : boardTiles(row.value(9).toString())) {
            const std::optional<PictureNames> names = picturesHere_.namesOf(tile.picture);
            if (!names)
                continue;
            const std::optional<qint64> id = picturesThere_.idOf(*names);
            if (!id)
                return picturesThere_.error();
            tile.picture = *id;
            board.append(tile);
        }
        QSqlQuery to(server_);
        to.prepare(QStringLiteral("INSERT INTO tasks (id, play, number, shown, answer_tile, choices, wrong,"
                                  " first_right, ms_to_right, board) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
                                  " ON CONFLICT (id) DO NOTHING"));
        QVariantList values;
        for (int i = 0; i < 9; ++i)
            values.append(row.value(i));
        values.append(boardText(board));
        if (!execWith(to, values))
            return to.lastError().text();
        return copy(
            QStringLiteral("SELECT task, seq, tile, is_right, ms, input FROM choices WHERE task = ?"), {taskId},
            QStringLiteral("INSERT INTO choices (task, seq, tile, is_right, ms, input) VALUES (?, ?, ?, ?, ?, ?)"
                           " ON CONFLICT (task, seq) DO NOTHING"));
    }

    // The server's id of this computer's child: the same id when the server
    // has it, else the child the server knows by this name, else the child
    // made there now. The table is locked for the look-up by name, so that
    // two computers sending a new child at once make one child, not two.
    QString serverChild(const QString& localId, QString* problem)
    {
        if (const auto known = children_.constFind(localId); known != children_.cend())
            return *known;
        QSqlQuery child(local_);
        if (!readRow(child, QStringLiteral("SELECT name, created FROM children WHERE id = ?"), {localId}, problem)) {
            if (problem->isEmpty())
                *problem = JournalText::tr("a play's child is missing");
            return {};
        }
        const QString name = child.value(0).toString();
        QSqlQuery query(server_);
        const auto found = [&](const QString& statement, const QVariantList& values) -> std::optional<QString> {
            query.prepare(statement);
            if (!execWith(query, values)) {
                *problem = query.lastError().text();
                return QString();
            }
            return query.next() ? std::optional(query.value(0).toString()) : std::nullopt;
        };
        std::optional<QString> id = found(QStringLiteral("SELECT id FROM children WHERE id = ?"), {localId});
        if (!id) {
            if (!query.exec(QStringLiteral("LOCK TABLE children IN SHARE ROW EXCLUSIVE MODE"))) {
                *problem = query.lastError().text();
                return {};
            }
            id = found(QStringLiteral("SELECT id FROM children WHERE name = ? ORDER BY created, id"), {name});
        }
        if (!id) {
            query.prepare(QStringLiteral("INSERT INTO children (id, name, created) VALUES (?, ?, ?)"));
            if (!execWith(query, {localId, name, child.value(1)})) {
                *problem = query.lastError().text();
                return {};
            }
            id = localId;
        }
        if (!id->isEmpty())
            children_.insert(localId, *id);
        return *id;
    }

    QSqlDatabase& local_;
    QSqlDatabase& server_;
    // Each journal numbers its pictures itself: a board goes by the names.
    PictureIds picturesHere_, picturesThere_;
    // Only for this send: a child renamed or deleted on the server meanwhile
    // is looked up again next time.
    QHash<QString, QString> children_;
};

} // namespace

struct JournalSender::State {
    JournalLocation server, local;
    std::mutex mutex;
    std::condition_variable wake, changed;
    bool poked = false; // the writer pokes once it has the local journal open
    bool stopping = false, exited = false;
    bool empty = false; // the outbox was found empty and nothing was poked since
    quint64 failedSends = 0;
    QString failure;
};

namespace {

void run(const std::shared_ptr<JournalSender::State>& state);

} // namespace

JournalSender::JournalSender(const JournalLocation& server, const QString& localFile)
    : state_(std::make_shared<State>())
{
    state_->server = server;
    state_->local.sqliteFile = localFile;
    std::thread([state = state_] { run(state); }).detach();
}

JournalSender::~JournalSender()
{
    std::unique_lock lock(state_->mutex);
    state_->stopping = true;
    state_->wake.notify_all();
    // A send under way on a server that hangs is left to itself: the thread
    // holds what it needs, and what it sends is sent again next time.
    state_->changed.wait_for(lock, kStopWait, [&] { return state_->exited; });
}

void JournalSender::poke()
{
    std::lock_guard lock(state_->mutex);
    state_->poked = true;
    state_->empty = false;
    state_->wake.notify_all();
}

void JournalSender::flush()
{
    std::unique_lock lock(state_->mutex);
    const quint64 failures = state_->failedSends;
    state_->changed.wait(lock, [&] { return state_->empty || state_->failedSends > failures; });
}

bool JournalSender::waitUntilSent(std::chrono::steady_clock::time_point deadline)
{
    std::unique_lock lock(state_->mutex);
    return state_->changed.wait_until(lock, deadline, [&] { return state_->empty; });
}

QString JournalSender::failure() const
{
    std::lock_guard lock(state_->mutex);
    return state_->failure;
}

namespace {

void run(const std::shared_ptr<JournalSender::State>& state)
{
    milliseconds pause = kFirstPause;
    std::optional<Database> local, server;
    for (;;) {
        {
            std::unique_lock lock(state->mutex);
            state->wake.wait(lock, [&] { return state->stopping || state->poked; });
            if (state->stopping)
                break;
            state->poked = false;
        }
        QString problem;
        if (!local)
            local.emplace(state->local, 1000);
        if (!local->isOpen())
            problem = local->error();
        if (problem.isEmpty() && !server)
            server.emplace(state->server);
        if (problem.isEmpty() && !server->isOpen())
            problem = server->error();
        if (problem.isEmpty()) {
            problem = Sending(*local, server->db()).all();
            if (!problem.isEmpty())
                problem = JournalText::tr("The results journal %1 cannot be sent to: %2")
                              .arg(state->server.describe(), problem);
        }
        if (!problem.isEmpty()) {
            // A connection that failed is made anew: the server may have
            // been restarted.
            local.reset();
            server.reset();
        }
        std::unique_lock lock(state->mutex);
        if (problem.isEmpty()) {
            if (!state->failure.isEmpty())
                qCInfo(journalLog).noquote() << "the results journal" << state->server.describe()
                                             << "takes what was recorded again; what waited is sent";
            state->failure.clear();
            state->empty = !state->poked;
            pause = kFirstPause;
            state->changed.notify_all();
            continue;
        }
        if (state->failure.isEmpty())
            qCWarning(journalLog).noquote() << problem << "- what is recorded is kept here and sent when it can";
        state->failure = problem;
        ++state->failedSends;
        state->changed.notify_all();
        // Tried again after the pause, or at once when something new comes.
        state->wake.wait_for(lock, pause, [&] { return state->stopping; });
        state->poked = true;
        pause = std::min(pause * 2, kLongestPause);
    }
    local.reset();
    server.reset();
    std::lock_guard lock(state->mutex);
    state->exited = true;
    state->changed.notify_all();
}

} // namespace

int recordsWaitingToBeSent(const QString& localFile, QString* error)
{
    if (!QFileInfo::exists(localFile))
        return 0; // nothing was ever recorded here
    JournalLocation location;
    location.sqliteFile = localFile;
    Database local(location, 1000);
    if (!local.isOpen()) {
        *error = local.error();
        return -1;
    }
    QSqlQuery query(local.db());
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM outbox")) || !query.next()) {
        *error = query.lastError().text();
        return -1;
    }
    return query.value(0).toInt();
}

} // namespace journal
