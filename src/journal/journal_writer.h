#pragma once

#include "journal/journal_location.h"
#include "journal/journal_records.h"

#include <QString>
#include <memory>

namespace journal {

// Records plays on a thread of its own: every call returns at once, the
// user interface never waits for the disk or the server. Each task is
// written to the local SQLite journal in one transaction when it is handed
// over, so a game killed in the middle of a play loses at most the task under
// way. A record that cannot be written yet (the journal locked by another
// program, the disk full) waits in memory and is tried again, ever less
// often, for as long as the game runs; the log says once when writing stops
// and once when it goes on. A damaged journal file is set aside, kept as it
// is, and the records go to a fresh one in its place.
//
// When `location` names a PostgreSQL server, the records still go to the
// local journal (`localFile`) first, and are sent to the server from there in
// the background: at once, after each task and, while the server cannot be
// reached, again and again with growing pauses. What was sent is never sent
// twice, and what waits is sent by the next game if this one ends first.
class JournalWriter {
public:
    explicit JournalWriter(const JournalLocation& location, const QString& localFile = defaultJournalFile());
    // Waits at most two seconds for what is queued and being sent, then closes.
    ~JournalWriter();
    JournalWriter(const JournalWriter&) = delete;
    JournalWriter& operator=(const JournalWriter&) = delete;

    // The play's unique id (see newId()), given at once; the child is made on
    // first use.
    QString beginPlay(const PlayStart& start);
    void recordTask(const QString& playId, const Task& task);
    void endPlay(const QString& playId, const PlayEnd& end);

    // Waits until everything handed over is written (and, with a server, sent),
    // or until a try at it has failed since the call (failure() then says
    // why); for tests, benchmarks and the journal command.
    void flush();
    // Waits until everything handed over is written and sent, at most
    // `limitMs`; false when something still waits.
    bool waitUntilDone(int limitMs);
    // Why the journal is not being written or sent to now; empty while it is.
    QString failure() const;

private:
    class Thread;
    std::unique_ptr<Thread> thread_;
};

} // namespace journal
