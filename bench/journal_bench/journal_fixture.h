#pragma once

#include "journal/journal_location.h"

#include <QString>
#include <QtGlobal>

namespace journal_fixture {

// Fills an empty journal with `children` children ("Ребёнок 1", …) who played
// all four games over ten years (2016 to 2025), until `choices` choices are
// recorded: boards of 8, 9 or 4 pictures from a catalogue of 8 categories,
// wrong choices getting rarer as a child grows. The same seed gives the same
// journal, ids included. Written in one transaction, far faster than through
// the writer. False (and `error`) when the journal cannot be written.
bool fillJournal(const journal::JournalLocation& location, int children, int choices, quint32 seed,
                 QString* error = nullptr);

// The name the benchmarks keep such a journal under between runs. It names
// the journal's version and its ids' kind too: a journal made by an older
// program is made anew rather than brought up to date, whose freed pages
// would count in its size.
QString journalFileName(int children, int choices, quint32 seed);

} // namespace journal_fixture
