#pragma once

#include "journal/journal_location.h"

#include <QString>
#include <chrono>
#include <memory>

namespace journal {

// Sends what waits in the local journal's outbox to a centre's server, on a
// thread of its own: whenever poked (first once the local journal is open),
// and while the server cannot be
// reached again and again with growing pauses. Every record keeps the id it
// was made with, and the server keeps what it has (ON CONFLICT DO NOTHING),
// so a send cut off midway and made again adds nothing twice. A child is
// found on the server by its id, else by its name, so that one child played
// on several computers is one child there.
class JournalSender {
public:
    JournalSender(const JournalLocation& server, const QString& localFile);
    // Stops at once; what still waits is sent by the next game. A server
    // that hangs is not waited for longer than a moment.
    ~JournalSender();
    JournalSender(const JournalSender&) = delete;
    JournalSender& operator=(const JournalSender&) = delete;

    // Something new waits in the outbox.
    void poke();
    // Waits until the outbox is empty or a send has failed since the call.
    void flush();
    // Waits until the outbox is empty, at most until `deadline`.
    bool waitUntilSent(std::chrono::steady_clock::time_point deadline);
    // Why the last send failed; empty while sending works.
    QString failure() const;

    // What the sender and its thread share; the thread keeps it alive.
    struct State;

private:
    std::shared_ptr<State> state_;
};

// The records of this computer's journal file that wait to be sent to a
// server; -1 when the file cannot be read (`error` says why).
int recordsWaitingToBeSent(const QString& localFile, QString* error);

} // namespace journal
