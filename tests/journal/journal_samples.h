#pragma once

#include "journal/journal_records.h"

#include <QDateTime>
#include <ostream>

// Failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Small boards and plays for the journal's tests.
namespace samples {

// Local time on a day of March 2026.
QDateTime at(int day, int hour, int minute = 0);

// A board of match the category: tile 1 Кошка (the answer), 2 Собака, 3 Мяч.
journal::Task catBoard(int number, const QDateTime& shown, const QList<journal::Choice>& choices);

journal::Choice pick(int tile, bool right, qint64 ms, journal::Input input = journal::Input::Mouse);

} // namespace samples
