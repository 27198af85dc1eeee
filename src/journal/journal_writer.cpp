/*
 * Takes a play's records from the caller without waiting for the database and writes them on one
 * background thread, in the order posted. Each public call copies its arguments into a job; the
 * thread opens the journal, then runs each job as one transaction. Tasks and the end of a play
 * refer to its row by the id from beginPlay, so beginPlay has to come first. The first failure, in
 * opening or in writing, is kept for failure(), and later jobs are dropped.
 */
#include "journal/journal_writer.h"

#include "journal/journal_database.h"
#include "journal/journal_log.h"
#include "journal/journal_text.h"
#include "journal/task_figures.h"

#include <QDateTime>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace journal {

namespace {

// What the writer's thread does with the records: one connection of its own,
// one transaction per call. Lives and dies on that thread.
class Session {
public:
    explicit Session(const JournalLocation& location)
        : database_(location)
    {
    }

    QString openError() const { return database_.error(); }

    // Each returns the reason when the journal refused the record.
    QString beginPlay(const QString& playId, const PlayStart& start)
    {
        // Finding or making the child and inserting the play share one transaction, so a failed
        // play leaves no new child behind.
        return inTransaction([&](QSqlQuery& query) {
            const QString child = childNamed(start.child, query);
            if (child.isEmpty())
                return false;
            query.prepare(QStringLiteral(
                "INSERT INTO plays (id, child, game, folder, started) VALUES (?, ?, ?, ?, ?)"));
            return execWith(query, {playId, child, start.game, start.folder, storedTime(start.started)});
        });
    }

    QString recordTask(const QString& playId, const Task& task)
    {
        // The task, its pictures and its choices are committed together or not at all.
        return inTransaction([&](QSqlQuery& query) {
            const QString taskId = newId();
            const TaskFigures figures = figuresOf(task.pictures, task.choices);
            query.prepare(QStringLiteral("INSERT INTO tasks (id, play, number, shown, answer_tile, choices, wrong,"
                                         " first_right, ms_to_right) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
            if (!execWith(query, {taskId, playId, task.number, storedTime(task.shown), figures.answerTile,
                                  figures.choices, figures.wrong, int(figures.firstRight),
                                  storedMs(figures.msToRight)}))
                return false;
            query.prepare(QStringLiteral(
                "INSERT INTO board_pictures (task, tile, file, category, item, answer) VALUES (?, ?, ?, ?, ?, ?)"));
            for (const BoardPicture& picture : task.pictures) {
                if (!execWith(query, {taskId, picture.tile, picture.file, picture.category, picture.item,
                                      int(picture.answer)}))
                    return false;
            }
            query.prepare(QStringLiteral(
                "INSERT INTO choices (task, seq, tile, is_right, ms, input) VALUES (?, ?, ?, ?, ?, ?)"));
            // Numbered from 1 in the order chosen: three choices get 1, 2 and 3. With the task id
            // this forms the row's key.
            int seq = 0;
            for (const Choice& choice : task.choices) {
                if (!execWith(query, {taskId, ++seq, choice.tile, int(choice.right), qlonglong(choice.ms),
                                      inputName(choice.input)}))
                    return false;
            }
            return true;
        });
    }

    QString endPlay(const QString& playId, const PlayEnd& end)
    {
        return inTransaction([&](QSqlQuery& query) {
            // Until this runs, the play's ended, verdict and seconds stay NULL, as beginPlay
            // leaves them out.
            query.prepare(QStringLiteral("UPDATE plays SET ended = ?, verdict = ?, seconds = ? WHERE id = ?"));
            return execWith(query, {storedTime(end.ended), end.verdict, end.seconds, playId});
        });
    }

private:
    // The child of this name, made on first use; the first made wins when
    // two children share a name.
    QString childNamed(const QString& name, QSqlQuery& query)
    {
        // A cached name needs no query and leaves pendingChild_ empty.
        if (const auto known = children_.constFind(name); known != children_.constEnd())
            return *known;
        query.prepare(QStringLiteral("SELECT id FROM children WHERE name = ? ORDER BY created, id"));
        if (!execWith(query, {name}))
            return {};
        QString id;
        if (query.next()) {
            id = query.value(0).toString();
        } else {
            id = newId();
            query.prepare(QStringLiteral("INSERT INTO children (id, name, created) VALUES (?, ?, ?)"));
            if (!execWith(query, {id, name, storedTime(QDateTime::currentDateTimeUtc())}))
                return {};
        }
        // NOTE: cached only once the transaction is committed, see inTransaction.
        pendingChild_ = {name, id};
        return id;
    }

    // Runs `write` between begin and commit and returns an empty string on success. A `write` that
    // returns false must leave its error in the query it was given, as the reason is read from
    // there.
    QString inTransaction(const std::function<bool(QSqlQuery&)>& write)
    {
        QSqlDatabase& db = database_.db();
        if (!db.transaction())
            return db.lastError().text();
        QSqlQuery query(db);
        // Cleared first, so that a child from a transaction that was rolled back cannot enter the
        // cache with this one.
        pendingChild_ = {};
        if (write(query)) {
            query.finish();
            if (db.commit()) {
                if (!pendingChild_.first.isNull())
                    children_.insert(pendingChild_.first, pendingChild_.second);
                return {};
            }
            // Read before the rollback, which may replace the connection's last error.
            const QString reason = db.lastError().text();
            db.rollback();
            return reason;
        }
        const QString reason = query.lastError().text();
        query.finish();
        db.rollback();
        // An empty string would tell the caller that the write succeeded.
        return reason.isEmpty() ? QStringLiteral("unknown error") : reason;
    }

    Database database_;
    QHash<QString, QString> children_; // name → id
    std::pair<QString, QString> pendingChild_;
};

} // namespace

// The queue, the counters, stopping_ and failure_ are shared between the threads and touched only
// under mutex_. The session belongs to run() alone and needs no lock.
class JournalWriter::Thread {
public:
    explicit Thread(const JournalLocation& location)
        : location_(location)
        , thread_([this] { run(); })
    {
    }

    // Blocks until the queue is empty: run() returns only when no job is left, so records already
    // posted are still handled.
    ~Thread()
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

    // The job runs later on another thread, so it must own everything it uses.
    void post(std::function<QString(Session&)> job)
    {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
            ++posted_;
        }
        wake_.notify_one();
    }

    // Waits for what was posted before the call, not for later jobs. With the opening and two jobs
    // posted the target is 3, reached once finished_ is 3. Dropped jobs count too, so a return
    // does not mean that the records were written; failure() tells.
    void flush()
    {
        std::unique_lock lock(mutex_);
        const quint64 target = posted_;
        done_.wait(lock, [&] { return finished_ >= target; });
    }

    QString failure() const
    {
        std::lock_guard lock(mutex_);
        return failure_;
    }

private:
    void run()
    {
        // Made here and not in the constructor, because a Qt SQL connection belongs to the thread
        // that opens it.
        Session session(location_);
        bool failed = false;
        if (const QString problem = session.openError(); !problem.isEmpty())
            failed = fail(problem);
        finishOne(); // the opening: flush() waits for it too
        for (;;) {
            std::function<QString(Session&)> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
                // Woken with nothing queued means stopping_ is set.
                if (jobs_.empty())
                    return;
                // Moved out so that the job runs without the lock, and post() never waits for the
                // database.
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            // After the first failure the records are dropped: the play goes
            // on as without a journal.
            if (!failed) {
                if (const QString problem = job(session); !problem.isEmpty())
                    failed = fail(JournalText::tr("The results journal %1 cannot be written: %2")
                                      .arg(location_.describe(), problem));
            }
            // Counted even when the job was dropped or failed; otherwise flush() would wait
            // forever.
            finishOne();
        }
    }

    void finishOne()
    {
        {
            std::lock_guard lock(mutex_);
            ++finished_;
        }
        // Several threads may be waiting in flush(), each for its own target.
        done_.notify_all();
    }

    // Said once in the log; the game goes on unrecorded.
    bool fail(const QString& reason)
    {
        // Logged before taking the lock, which then covers only the assignment.
        qCWarning(journalLog).noquote() << reason << "- the games go on without recording";
        std::lock_guard lock(mutex_);
        failure_ = reason;
        return true;
    }

    const JournalLocation location_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<std::function<QString(Session&)>> jobs_;
    quint64 posted_ = 1, finished_ = 0; // the opening counts as the first job
    bool stopping_ = false;
    QString failure_;
    std::thread thread_; // last: starts once everything above is made
};

JournalWriter::JournalWriter(const JournalLocation& location)
    : thread_(std::make_unique<Thread>(location))
{
}

// Defined here, where Thread is a complete type; destroying it waits for the queued jobs.
JournalWriter::~JournalWriter() = default;

QString JournalWriter::beginPlay(const PlayStart& start)
{
    // The id is made on the caller's side, so it can be returned before the row exists, and it is
    // returned even when recording has failed.
    QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    thread_->post([id, start](Session& session) { return session.beginPlay(id, start); });
    return id;
}

void JournalWriter::recordTask(const QString& playId, const Task& task)
{
    // Captured by value: what the caller later does to its task does not reach the queued record.
    thread_->post([playId, task](Session& session) { return session.recordTask(playId, task); });
}

void JournalWriter::endPlay(const QString& playId, const PlayEnd& end)
{
    thread_->post([playId, end](Session& session) { return session.endPlay(playId, end); });
}

void JournalWriter::flush()
{
    thread_->flush();
}

QString JournalWriter::failure() const
{
    return thread_->failure();
}

} // namespace journal
