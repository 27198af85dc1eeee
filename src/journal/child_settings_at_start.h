#pragma once

#include "journal/journal_location.h"

#include <QMap>
#include <QString>
#include <chrono>

namespace journal {

struct StartSettings {
    QMap<QString, QString> settings; // setting name to value, as the journal keeps them
    // The server did not answer in time: these are the copy kept on this
    // computer the last time it did.
    bool fromLocalCopy = false;
};

// The settings of the child the game records under `name`, for a game about
// to start. A local journal answers at once. A centre's server is asked with
// a short limit: while the child waits for the first screen, a server that is
// down or hangs is waited for at most `limit`, and the copy kept in the local
// journal `localFile` (made each time the server answered) is used instead,
// as the log says. A question the server answers late still renews the copy.
StartSettings childSettingsAtStart(const JournalLocation& journal, const QString& name, const QString& localFile,
                                   std::chrono::milliseconds limit = std::chrono::milliseconds(1000));

} // namespace journal
