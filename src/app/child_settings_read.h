#pragma once

#include "journal/journal_location.h"
#include "rules/child_settings.h"

#include <QString>

// The settings of the child the game plays for, read from the journal once
// at the start. A child without settings, a journal that cannot be read, and
// a value the game cannot use (named in the log) leave the keys to Game.ini.
// A centre's server that does not answer within a second leaves them to the
// copy kept in this computer's journal `localFile`.
rules::ChildSettings readChildSettings(const journal::JournalLocation& journal, const QString& child,
                                       const QString& localFile = journal::defaultJournalFile());
