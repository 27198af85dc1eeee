/*
 * Makes a file name of free text by replacing refused characters, shortening, stripping the ends
 * and marking reserved names.
 */
#include "safe_file_name.h"

#include <QRegularExpression>

namespace editor {

QString safeFileName(const QString& text)
{
    static const QString refused = QStringLiteral("?:*\"<>|\\/");
    QString name = text;
    for (QChar& c : name) {
        if (refused.contains(c) || c == QChar(0) || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    // Cut before the end is stripped, as the cut can leave a space or dot last.
    name = name.left(80);
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    name = name.trimmed();
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    // Windows keeps these names for devices, with any extension after them.
    static const QRegularExpression device(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\\..*)?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    // Tested last, as stripping can empty the name ("..." gives "_") or bare a device ("CON."
    // gives "_CON").
    if (name.isEmpty() || device.match(name).hasMatch())
        name.prepend(QLatin1Char('_'));
    return name;
}

} // namespace editor
