/*
 * Runs work on the journal in a second thread by posting it to a worker object there, and posts
 * the results back to the session's own thread. Work runs in the order it was posted, so a
 * question asked after open meets the new reader. reader_ is touched only by posted work and
 * pending_ only on the session's side, so neither needs a lock.
 */
#include "journal_session.h"

#include "journal/journal_reader.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace editor {

JournalSession::JournalSession(QObject* parent) : QObject(parent), worker_(new QObject)
{
    thread_.setObjectName(QStringLiteral("journal reader"));
    // Qt moves only objects without a parent, so the worker has none and is deleted when the
    // thread finishes.
    worker_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_.start();
}

// The blocking call waits behind work already posted and needs a running event loop, so it comes
// before quit.
JournalSession::~JournalSession()
{
    // The database connection belongs to the thread that opened it, so it is
    // closed there.
    QMetaObject::invokeMethod(
        worker_, [this] { reader_.reset(); }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

void JournalSession::open(const journal::JournalLocation& location,
                          std::function<void(const journal::JournalProblem&)> opened)
{
    ++pending_;
    run([this, location, opened = std::move(opened)] {
        // Closed first, because the assignment alone would build the new reader while the old one
        // is still open.
        reader_.reset();
        reader_ = std::make_unique<journal::JournalReader>(location);
        journal::JournalProblem problem;
        if (!reader_->isOpen()) {
            problem = reader_->problem();
            if (problem.said.isEmpty())
                problem.said = QCoreApplication::translate("editor", "The journal could not be opened.");
            // An empty reader_ makes ask skip its questions.
            reader_.reset();
        }
        deliver([this, problem, opened] {
            --pending_;
            opened(problem);
        });
    });
}

void JournalSession::close(std::function<void()> closed)
{
    ++pending_;
    run([this, closed = std::move(closed)] {
        reader_.reset();
        deliver([this, closed] {
            --pending_;
            closed();
        });
    });
}

void JournalSession::run(std::function<void()> work)
{
    QMetaObject::invokeMethod(worker_, std::move(work), Qt::QueuedConnection);
}

void JournalSession::deliver(std::function<void()> work)
{
    // A session being destroyed waits for its thread first, so `this` is
    // still there when the event is posted; Qt drops the event with it.
    QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

// Call it on the session's thread, where processEvents delivers the answers that lower pending().
bool waitUntilAnswered(const JournalSession& session, int limitMs)
{
    const QDeadlineTimer deadline(limitMs);
    while (session.pending() > 0) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
        if (session.pending() > 0)
            QThread::msleep(1);
    }
    return true;
}

} // namespace editor
