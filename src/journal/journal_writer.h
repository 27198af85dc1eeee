#pragma once

#include "journal/journal_location.h"
#include "journal/journal_records.h"

#include <QString>
#include <memory>

namespace journal {

// Records plays on a thread of its own: every call returns at once, the
// user interface never waits for the disk or the server. Each task is
// written in one transaction when it is handed over, so a game killed in
// the middle of a play loses at most the task under way. When the journal
// cannot be opened or written, the play goes on unrecorded and the reason
// goes to the log once.
class JournalWriter {
public:
    explicit JournalWriter(const JournalLocation& location);
    // Writes what is queued, then closes.
    ~JournalWriter();
    JournalWriter(const JournalWriter&) = delete;
    JournalWriter& operator=(const JournalWriter&) = delete;

    // The play's unique id (a UUID), given at once; the child is made on
    // first use.
    QString beginPlay(const PlayStart& start);
    void recordTask(const QString& playId, const Task& task);
    void endPlay(const QString& playId, const PlayEnd& end);

    // Waits until everything handed over is written; for tests, benchmarks
    // and the end of the program.
    void flush();
    // Why the journal is not being written; empty while it is.
    QString failure() const;

private:
    class Thread;
    std::unique_ptr<Thread> thread_;
};

} // namespace journal
