/*
 * Encodes text as UTF-8 and writes it by byte count, so embedded NULs survive.
 */
#include "platform/console_text.h"

#include <QByteArray>

namespace platform {

void printText(FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, bytes.size(), stream);
}

} // namespace platform
