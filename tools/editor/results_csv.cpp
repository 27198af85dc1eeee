/*
 * Writes a child's plays of one game as a CSV file in UTF-8, with a heading line and then one line
 * per row of the table model. Child and game are repeated on each line, and each cell passes
 * through csvField, so quoting is decided in one place. The result is an empty text on success or
 * a message to show.
 */
#include "results_csv.h"

#include "plays_table_model.h"

#include "journal/spreadsheet_text.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QStringList>

namespace editor {
namespace {

// Quotes only where needed: with a comma as separator, a,b becomes "a,b", and quotes inside a cell
// are doubled.
QString csvField(const QString& cell, QChar separator)
{
    // A name a spreadsheet would run as a formula stays text.
    const QString text = journal::spreadsheetText(cell);
    if (!text.contains(separator) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QByteArray csvLine(const QStringList& fields, QChar separator)
{
    QStringList quoted;
    for (const QString& field : fields)
        quoted.append(csvField(field, separator));
    return (quoted.join(separator) + QStringLiteral("\r\n")).toUtf8();
}

} // namespace

QString writePlaysCsv(const QString& file, const QString& child, const QString& game, const PlaysTableModel& plays,
                      const CsvFormat& format)
{
    // Writes to a temporary file, so a failure leaves an existing file as it was.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return QCoreApplication::translate("ResultsCsv", "%1 cannot be written: %2").arg(file, out.errorString());
    // The byte order mark lets spreadsheet programs read the Cyrillic as UTF-8.
    out.write("\xEF\xBB\xBF");
    QStringList header = {QCoreApplication::translate("ResultsCsv", "Child"),
                          QCoreApplication::translate("ResultsCsv", "Game")};
    for (int column = 0; column < PlaysTableModel::ColumnCount; ++column)
        header.append(plays.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    out.write(csvLine(header, format.separator));
    for (int row = 0; row < plays.rowCount(); ++row) {
        // Date and time are written in a fixed form, whatever text the table shows for them.
        const QDateTime started = plays.plays()[row].started.toLocalTime();
        QStringList fields = {child, game};
        for (int column = 0; column < PlaysTableModel::ColumnCount; ++column) {
            if (column == PlaysTableModel::Date)
                fields.append(started.date().toString(Qt::ISODate));
            else if (column == PlaysTableModel::Time)
                fields.append(started.time().toString(QStringLiteral("HH:mm")));
            else
                fields.append(plays.text(row, column));
        }
        out.write(csvLine(fields, format.separator));
    }
    // The file takes its final name only here. An earlier failed write makes this fail too, so the
    // writes above need no checks.
    if (!out.commit())
        return QCoreApplication::translate("ResultsCsv", "%1 cannot be written: %2").arg(file, out.errorString());
    return {};
}

} // namespace editor
