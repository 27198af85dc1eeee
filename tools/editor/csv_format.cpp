#include "csv_format.h"

#include <QCoreApplication>

namespace editor {
namespace {

QString semicolonFilter()
{
    return QCoreApplication::translate("CsvFormat", "Table for a spreadsheet, separated by semicolons (*.csv)");
}

QString commaFilter()
{
    return QCoreApplication::translate("CsvFormat", "Table for a spreadsheet, separated by commas (*.csv)");
}

} // namespace

CsvFormat csvFormatFor(const QLocale& locale)
{
    // A spreadsheet that reads "2,5" as a number cannot also split fields at
    // the comma: it splits them at the semicolon instead.
    return {locale.decimalPoint() == QLatin1String(",") ? QLatin1Char(';') : QLatin1Char(',')};
}

QStringList csvFilters(const QLocale& locale)
{
    if (csvFormatFor(locale).separator == QLatin1Char(';'))
        return {semicolonFilter(), commaFilter()};
    return {commaFilter(), semicolonFilter()};
}

CsvFormat csvFormatOfFilter(const QString& filter, const QLocale& locale)
{
    if (filter == semicolonFilter())
        return {QLatin1Char(';')};
    if (filter == commaFilter())
        return {QLatin1Char(',')};
    return csvFormatFor(locale);
}

} // namespace editor
