#pragma once

#include "journal/journal_location.h"
#include "journal/journal_problem.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>
#include <functional>
#include <memory>

namespace journal {
class JournalReader;
}

namespace editor {

// The adults' view's link to the results journal. The journal may be a large
// file or a server across the network, so every question to it is asked on a
// thread of its own, one after another, and the answer comes back to the
// window's thread as an event: the window never waits for the disk or the
// server, and a server that does not answer leaves it usable.
class JournalSession : public QObject {
    Q_OBJECT
public:
    explicit JournalSession(QObject* parent = nullptr);
    // Waits for the question being answered, then closes the journal.
    ~JournalSession() override;

    // Closes the journal open now (if any) and opens the one at `location`;
    // `opened` gets no problem, or why it could not be opened.
    void open(const journal::JournalLocation& location,
              std::function<void(const journal::JournalProblem& problem)> opened);
    // Closes the journal; `closed` runs once its files are let go.
    void close(std::function<void()> closed);

    // Runs `question` with the open journal on the session's thread and hands
    // its answer to `answered` on this object's thread. `question` is not run
    // while no journal is open; `answered` is dropped when `receiver` is gone.
    template <typename Answer>
    void ask(QObject* receiver, std::function<Answer(journal::JournalReader&)> question,
             std::function<void(Answer)> answered)
    {
        ++pending_;
        QPointer<QObject> guard(receiver);
        run([this, question = std::move(question), answered = std::move(answered), guard] {
            if (!reader_) {
                deliver([this] { --pending_; });
                return;
            }
            auto answer = std::make_shared<Answer>(question(*reader_));
            deliver([this, answer, answered, guard] {
                --pending_;
                if (guard)
                    answered(std::move(*answer));
            });
        });
    }

    // Questions asked and not yet answered on this thread; for tests and
    // benchmarks, which wait for the window to show everything.
    int pending() const { return pending_; }

private:
    // Runs `work` on the session's thread, after what was asked before.
    void run(std::function<void()> work);
    // Runs `work` on this object's thread.
    void deliver(std::function<void()> work);

    QThread thread_;
    QObject* worker_; // lives on thread_: the target of run()
    std::unique_ptr<journal::JournalReader> reader_; // used on thread_ only
    int pending_ = 0; // this object's thread only
};

// Waits, handling events, until `session` has no question pending; for tests
// and benchmarks. False when that took more than `limitMs`.
bool waitUntilAnswered(const JournalSession& session, int limitMs = 30000);

} // namespace editor
