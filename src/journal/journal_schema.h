#pragma once

#include <QSqlDatabase>
#include <QString>

// The journal's tables and the steps that bring a journal of any earlier
// version up to this program's.
namespace journal::schema {

int currentVersion();

// The journal's version: 0 for a new, empty journal; -1 when it cannot be
// read (`error` says why).
int readVersion(QSqlDatabase& db, QString* error);

// Checks that the journal is ours and not newer than this program, then
// makes or migrates it in one transaction. Empty when ready, else the reason;
// a journal that is refused is left as it was.
QString prepare(QSqlDatabase& db);

} // namespace journal::schema
