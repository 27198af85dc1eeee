#pragma once

#include "journal/journal_location.h"

#include <QProcessEnvironment>
#include <QString>

namespace editor {

// Where the editor's adults' view finds the results journal: the PostgreSQL
// server chosen in that view (kept in the editor's settings), or, when none
// is chosen, where the game keeps it.
journal::JournalLocation editorJournalLocation();

// The server chosen in the view, as postgresql://USER@HOST/DB; empty for none.
QString storedJournalServer();
// Keeps `address` (checked with journalServerProblem) or, when empty, goes
// back to the game's own journal.
void storeJournalServer(const QString& address);

// Why `address` cannot name the journal's server, or an empty text. A
// password is refused: it belongs in ~/.pgpass, never in the settings.
QString journalServerProblem(const QString& address);

// The environment a game started from the editor records into `location`
// with: the editor's own, with PICTURE_GAMES_JOURNAL naming a server chosen
// in the view.
QProcessEnvironment gameEnvironment(const journal::JournalLocation& location);

} // namespace editor
