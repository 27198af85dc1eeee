#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace journal_command {

// The translation context of the command's own texts.
struct JournalCommandText {
    Q_DECLARE_TR_FUNCTIONS(JournalCommandText)
};

// Runs `picture-games-journal ARGUMENTS` (without the program's name) on the
// journal PICTURE_GAMES_JOURNAL names, or the default one. Output goes to
// `out`, messages to `err`; the exit status: 0 done, 1 not.
int run(const QStringList& arguments, FILE* out, FILE* err);

} // namespace journal_command
