#pragma once

#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace editor {

// How a CSV table is written for the spreadsheet that will open it. Always
// UTF-8 with a byte order mark, so that Cyrillic is read as it was written;
// the field separator is what the spreadsheet expects: ";" where numbers
// are written with a decimal comma (Russian and most of Europe), "," where
// with a decimal point.
struct CsvFormat {
    QChar separator = QLatin1Char(',');
};

// The format a spreadsheet in `locale` opens as it is.
CsvFormat csvFormatFor(const QLocale& locale);

// The save dialog's choices, one per separator, and the format of a choice.
// The first choice is the one for `locale`.
QStringList csvFilters(const QLocale& locale);
CsvFormat csvFormatOfFilter(const QString& filter, const QLocale& locale);

} // namespace editor
