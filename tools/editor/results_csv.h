#pragma once

#include "csv_format.h"

#include <QString>

namespace editor {

class PlaysTableModel;

// Writes the plays a window shows as CSV (UTF-8 with a byte order mark,
// fields separated as `format` says, a header line, quoted where needed),
// with the child's and the game's names on every row and the date and time
// as yyyy-MM-dd and HH:mm. The file is replaced whole or not at all. Returns
// why it could not be written, or an empty text.
QString writePlaysCsv(const QString& file, const QString& child, const QString& game, const PlaysTableModel& plays,
                      const CsvFormat& format = {});

} // namespace editor
