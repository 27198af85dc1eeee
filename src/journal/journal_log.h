#pragma once

#include <QLoggingCategory>

// picture-games.journal: why the journal is not being written, and the
// changes made to a journal file's access rights.
Q_DECLARE_LOGGING_CATEGORY(journalLog)
