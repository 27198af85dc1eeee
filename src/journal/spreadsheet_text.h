#pragma once

#include <QString>

namespace journal {

// A cell of a CSV file as a spreadsheet is to show it: text that a
// spreadsheet would take for a formula (it begins with =, +, -, @, a tab or a
// carriage return; a child named =HYPERLINK(...) would become a live link)
// gets a leading ', which spreadsheets show as text and do not display.
// Everything else is returned as it is.
QString spreadsheetText(const QString& cell);

} // namespace journal
