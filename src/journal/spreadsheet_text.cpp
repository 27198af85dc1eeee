/*
 * Quotes a cell by its first character alone: "-5" becomes "'-5", "5-3" stays.
 */
#include "journal/spreadsheet_text.h"

namespace journal {

QString spreadsheetText(const QString& cell)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (cell.isEmpty() || !formulaStarts.contains(cell.front()))
        return cell;
    return u'\'' + cell;
}

} // namespace journal
