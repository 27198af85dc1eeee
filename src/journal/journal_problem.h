#pragma once

#include <QSqlError>
#include <QString>

namespace journal {

// Why the journal cannot be used, as the adults' view tells it: the kind is
// told by the database's own error code, never by its words, which depend on
// its version and language; `said` keeps its words to show beside ours.
struct JournalProblem {
    enum class Kind {
        None, // the journal is fine
        Damaged, // the file is not sound, or no database at all
        Locked, // another program holds it for now
        ReadOnly, // the file or its folder cannot be written
        DiskFull,
        Unreachable, // the server cannot be reached, or the connection broke
        Other, // refused for another reason (another program's file, a newer journal)
    };
    Kind kind = Kind::None;
    QString said;

    bool isNone() const { return kind == Kind::None; }
    // From what the database said; `said` is the text shown for it.
    static JournalProblem of(const QSqlError& error, const QString& said, bool server);
};

} // namespace journal
