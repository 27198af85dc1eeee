/*
 * Defines the logging category that the journal's messages are written under.
 */
#include "journal/journal_log.h"

Q_LOGGING_CATEGORY(journalLog, "picture-games.journal")
