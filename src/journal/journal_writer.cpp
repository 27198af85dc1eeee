#include "journal/journal_writer.h"

#include "journal/board_pictures.h"
#include "journal/journal_database.h"
#include "journal/journal_dialect.h"
#include "journal/journal_failure.h"
#include "journal/journal_log.h"
#include "journal/journal_reader.h"
#include "journal/journal_sender.h"
#include "journal/journal_text.h"
#include "journal/task_figures.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include <sys/stat.h>

namespace journal {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A write waits this long for another program's lock before it is queued
// again; short, so that the game's end never waits long for one try.
constexpr int kBusyTimeoutMs = 250;
// The pauses between tries grow from the first to the last, then stay.
constexpr milliseconds kFirstPause {50}, kLongestPause {2000};
// The game's end waits this long for what is still queued; with the
// sender's half second, two seconds at most.
constexpr milliseconds kExitWait {1500};

// What the writer's thread does with the records: one connection of its own
// to the local journal, one transaction per record. Lives and dies on that
// thread.
class Session {
public:
    Session(const QString& file, bool sending) : sending_(sending) { location_.sqliteFile = file; }

    const JournalLocation& location() const { return location_; }
    bool isOpen() const { return database_ && database_->isOpen(); }
    void close() { database_.reset(); }

    // Opens the journal unless it is open; the reason when it cannot be. A
    // journal file set aside meanwhile (by the adults' view, or another game,
    // for a fresh one in its place) is let go: the records go where the
    // journal is now.
    std::optional<QSqlError> open(QString* reason)
    {
        if (isOpen() && fileIdentity() == openedFile_)
            return std::nullopt;
        database_.reset();
        database_.emplace(location_, kBusyTimeoutMs);
        openedFile_ = fileIdentity();
        if (database_->isOpen())
            return std::nullopt;
        *reason = database_->error();
        QSqlError error = database_->sqlError();
        database_.reset();
        return error;
    }

    // Each gives what the journal said when it did not take the record; no
    // error when it did.
    QSqlError beginPlay(const QString& playId, const PlayStart& start)
    {
        plays_.insert(playId, start);
        return inTransaction([&](QSqlQuery& query) { return playIsThere(playId, query); });
    }

    QSqlError recordTask(const QString& taskId, const QString& playId, const Task& task)
    {
        return inTransaction([&](QSqlQuery& query) {
            if (!playIsThere(playId, query))
                return false;
            const TaskFigures figures = figuresOf(task.pictures, task.choices);
            // Each picture is kept once, in the pictures table; the board
            // names them by id.
            PictureIds pictures(database_->db());
            QList<BoardTile> board;
            for (const BoardPicture& picture : task.pictures) {
                const std::optional<qint64> id = pictures.idOf({picture.file, picture.category, picture.item});
                if (!id)
                    return false;
                board.append({picture.tile, *id, picture.answer});
            }
            query.prepare(QStringLiteral("INSERT INTO tasks (id, play, number, shown, answer_tile, choices, wrong,"
                                         " first_right, ms_to_right, board) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
            if (!execWith(query,
                          {taskId, playId, task.number, storedTime(task.shown), figures.answerTile, figures.choices,
                           figures.wrong, int(figures.firstRight), storedMs(figures.msToRight), boardText(board)}))
                return false;
            query.prepare(
                QStringLiteral("INSERT INTO choices (task, seq, tile, is_right, ms, input) VALUES (?, ?, ?, ?, ?, ?)"));
            int seq = 0;
            for (const Choice& choice : task.choices) {
                if (!execWith(
                        query,
                        {taskId, ++seq, choice.tile, int(choice.right), qlonglong(choice.ms), inputName(choice.input)}))
                    return false;
            }
            return toSend(query, taskId, 2);
        });
    }

    QSqlError endPlay(const QString& playId, const PlayEnd& end)
    {
        return inTransaction([&](QSqlQuery& query) {
            if (!playIsThere(playId, query))
                return false;
            query.prepare(QStringLiteral("UPDATE plays SET ended = ?, verdict = ?, seconds = ? WHERE id = ?"));
            return execWith(query, {storedTime(end.ended), end.verdict, end.seconds, playId}) &&
                toSend(query, playId, 1);
        });
    }

private:
    // The device and inode of the journal file; none when there is none.
    std::pair<dev_t, ino_t> fileIdentity() const
    {
        struct stat info {};
        if (stat(QFile::encodeName(location_.sqliteFile).constData(), &info) != 0)
            return {};
        return {info.st_dev, info.st_ino};
    }

    // Makes sure the play is in the journal: written when it begins, and
    // again when the journal it went to was set aside for a fresh one in the
    // middle of the play, so that its later tasks are kept with it.
    bool playIsThere(const QString& playId, QSqlQuery& query)
    {
        const auto start = plays_.constFind(playId);
        if (start == plays_.cend())
            return true; // begun by another writer: the journal says whether it is there
        query.prepare(QStringLiteral("SELECT COUNT(*) FROM plays WHERE id = ?"));
        if (!execWith(query, {playId}) || !query.next())
            return false;
        if (query.value(0).toInt() > 0)
            return true;
        const QString child = childNamed(start->child, query);
        if (child.isEmpty())
            return false;
        query.prepare(QStringLiteral("INSERT INTO plays (id, child, game, folder, started) VALUES (?, ?, ?, ?, ?)"));
        return execWith(query, {playId, child, start->game, start->folder, storedTime(start->started)}) &&
            toSend(query, playId, 1);
    }

    // The child of this name, made on first use; the first made wins when
    // two children share a name. Looked up at every play, so a child renamed
    // or deleted in the adults' view meanwhile is found as it is now.
    static QString childNamed(const QString& name, QSqlQuery& query)
    {
        query.prepare(QStringLiteral("SELECT id FROM children WHERE name = ? ORDER BY created, id"));
        if (!execWith(query, {name}))
            return {};
        if (query.next())
            return query.value(0).toString();
        const QString id = newId();
        query.prepare(QStringLiteral("INSERT INTO children (id, name, created) VALUES (?, ?, ?)"));
        if (!execWith(query, {id, name, storedTime(QDateTime::currentDateTimeUtc())}))
            return {};
        return id;
    }

    // With a server to send to, the record is noted in the outbox in the
    // same transaction, so that it is sent exactly when it is kept.
    bool toSend(QSqlQuery& query, const QString& id, int kind) const
    {
        if (!sending_)
            return true;
        query.prepare(QStringLiteral("INSERT INTO outbox (id, kind, mark) VALUES (?, ?, ?)"
                                     " ON CONFLICT (id) DO UPDATE SET mark = excluded.mark"));
        return execWith(query, {id, kind, newId()});
    }

    QSqlError inTransaction(const std::function<bool(QSqlQuery&)>& write)
    {
        QSqlDatabase& db = database_->db();
        if (QSqlError begun = dialect::beginWrite(db); begun.isValid())
            return begun;
        QSqlQuery query(db);
        if (write(query)) {
            query.finish();
            if (db.commit())
                return {};
            const QSqlError error = db.lastError();
            db.rollback();
            return error;
        }
        QSqlError error = query.lastError();
        query.finish();
        db.rollback();
        if (!error.isValid())
            error = QSqlError(QStringLiteral("unknown error"));
        return error;
    }

    JournalLocation location_;
    bool sending_;
    std::optional<Database> database_;
    std::pair<dev_t, ino_t> openedFile_;
    QHash<QString, PlayStart> plays_; // how the plays of this game began
};

} // namespace

class JournalWriter::Thread {
public:
    Thread(const JournalLocation& location, const QString& localFile)
        : session_(location.isServer() ? localFile : location.sqliteFile, location.isServer()), target_(location)
    {
        if (location.isServer())
            sender_ = std::make_unique<JournalSender>(location, localFile);
        thread_ = std::thread([this] { run(); });
    }

    ~Thread()
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            deadline_ = Clock::now() + kExitWait;
        }
        wake_.notify_one();
        thread_.join();
        sender_.reset();
    }

    void post(std::function<QSqlError(Session&)> job)
    {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
            ++posted_;
        }
        wake_.notify_one();
    }

    void flush()
    {
        std::unique_lock lock(mutex_);
        const quint64 target = posted_, failures = failedTries_;
        done_.wait(lock, [&] { return finished_ >= target || failedTries_ > failures; });
        const bool written = finished_ >= target;
        lock.unlock();
        if (written && sender_)
            sender_->flush();
    }

    bool waitUntilDone(int limitMs)
    {
        const auto deadline = Clock::now() + milliseconds(limitMs);
        std::unique_lock lock(mutex_);
        const quint64 target = posted_;
        if (!done_.wait_until(lock, deadline, [&] { return finished_ >= target; }))
            return false;
        lock.unlock();
        return !sender_ || sender_->waitUntilSent(deadline);
    }

    QString failure() const
    {
        {
            std::lock_guard lock(mutex_);
            if (!failure_.isEmpty())
                return failure_;
        }
        return sender_ ? sender_->failure() : QString();
    }

private:
    void run()
    {
        // The journal is opened (made or brought up to date) before anything
        // is sent from it, and what waits from an earlier game is sent now.
        QString ignored;
        session_.open(&ignored);
        if (sender_)
            sender_->poke();
        milliseconds pause = kFirstPause;
        for (;;) {
            std::function<QSqlError(Session&)> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
                if (jobs_.empty() || (stopping_ && Clock::now() >= deadline_))
                    break;
                job = jobs_.front(); // taken off the queue once it is written
            }
            QString reason;
            std::optional<QSqlError> error = session_.open(&reason);
            if (!error) {
                error = job(session_);
                if (!error->isValid())
                    error.reset();
                else
                    reason = JournalText::tr("The results journal %1 cannot be written: %2")
                                 .arg(session_.location().describe(), error->text());
            }
            if (!error) {
                written();
                pause = kFirstPause;
                damageSeen_ = false;
                continue;
            }
            const FailureKind kind = kindOf(*error);
            if (kind == FailureKind::Refused) {
                // This one record can never be written (its play's child was
                // deleted meanwhile); the rest must not wait behind it.
                qCWarning(journalLog).noquote() << reason << "- this record is left out";
                written();
                continue;
            }
            session_.close();
            if (kind == FailureKind::Damaged) {
                // Found damaged once, the file is opened anew and tried once
                // more: another game may have set a damaged file aside and
                // started a fresh one in its place meanwhile.
                if (!damageSeen_) {
                    damageSeen_ = true;
                    continue;
                }
                damageSeen_ = false;
                if (setAsideDamaged(reason))
                    continue;
            }
            stopped(reason);
            std::unique_lock lock(mutex_);
            const auto until = stopping_ ? std::min(Clock::now() + pause, deadline_) : Clock::now() + pause;
            wake_.wait_until(lock, until, [&] { return stopping_ && Clock::now() >= deadline_; });
            pause = std::min(pause * 2, kLongestPause);
        }
        session_.close();
        std::lock_guard lock(mutex_);
        if (!jobs_.empty())
            qCWarning(journalLog).noquote()
                << JournalText::tr("%n record(s) could not be written to the results journal %1 before the game "
                                   "closed: %2",
                                   "", int(jobs_.size()))
                       .arg(session_.location().describe(), failure_);
    }

    // The record at the head of the queue is kept: it goes, the next comes.
    void written()
    {
        // The sender hears of it first, so that whoever waits for the record
        // to be written and sent never finds the sender idle before it.
        if (sender_)
            sender_->poke();
        bool resumed = false;
        {
            std::lock_guard lock(mutex_);
            jobs_.pop_front();
            ++finished_;
            resumed = !failure_.isEmpty();
            failure_.clear();
        }
        done_.notify_all();
        if (resumed)
            qCInfo(journalLog).noquote() << "the results journal" << session_.location().describe()
                                         << "is written again; what waited is kept";
    }

    // Said once in the log when writing stops; the records wait.
    void stopped(const QString& reason)
    {
        bool first = false;
        {
            std::lock_guard lock(mutex_);
            first = failure_.isEmpty();
            failure_ = reason;
            ++failedTries_;
        }
        done_.notify_all();
        if (first)
            qCWarning(journalLog).noquote() << reason << "- what the games record waits and is written when it can";
    }

    // A damaged journal is kept as it is, beside a fresh one that takes the
    // records from now on.
    bool setAsideDamaged(const QString& reason)
    {
        QString keptAs;
        if (!JournalReader::setAsideBroken(session_.location(), &keptAs))
            return false;
        qCWarning(journalLog).noquote() << reason << "- the damaged file is kept as" << QDir::toNativeSeparators(keptAs)
                                        << "and the games record into a fresh journal";
        return true;
    }

    Session session_; // the writer's thread only
    bool damageSeen_ = false; // the writer's thread only
    const JournalLocation target_;
    std::unique_ptr<JournalSender> sender_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<std::function<QSqlError(Session&)>> jobs_;
    quint64 posted_ = 0, finished_ = 0, failedTries_ = 0;
    bool stopping_ = false;
    Clock::time_point deadline_;
    QString failure_;
    std::thread thread_; // started once everything above is made
};

JournalWriter::JournalWriter(const JournalLocation& location, const QString& localFile)
    : thread_(std::make_unique<Thread>(location, localFile))
{
}

// Defined here, where Thread is a complete type; destroying it waits for the queued jobs.
JournalWriter::~JournalWriter() = default;

QString JournalWriter::beginPlay(const PlayStart& start)
{
    QString id = newId();
    thread_->post([id, start](Session& session) { return session.beginPlay(id, start); });
    return id;
}

void JournalWriter::recordTask(const QString& playId, const Task& task)
{
    // The id is made here, once: a task tried again is the same task.
    thread_->post(
        [taskId = newId(), playId, task](Session& session) { return session.recordTask(taskId, playId, task); });
}

void JournalWriter::endPlay(const QString& playId, const PlayEnd& end)
{
    thread_->post([playId, end](Session& session) { return session.endPlay(playId, end); });
}

void JournalWriter::flush()
{
    thread_->flush();
}

bool JournalWriter::waitUntilDone(int limitMs)
{
    return thread_->waitUntilDone(limitMs);
}

QString JournalWriter::failure() const
{
    return thread_->failure();
}

} // namespace journal
