/*
 * Reads the file once, within the size limit, and words the first obstacle met: a failed read,
 * then a foreign encoding.
 */
#include "app/game_ini_refusal.h"

#include "platform/regular_file.h"
#include "platform/text_encoding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString gameIniRefusal(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    const platform::FileRead read = platform::readRegularFile(path, platform::kLargestGameIniBytes);
    if (!read.ok())
        return QCoreApplication::translate("GameFolder", "The game cannot read %1: %2.").arg(shown, read.reason);
    // Comes after the read check because it judges the bytes themselves; a null name means no
    // foreign encoding was recognised.
    if (const char* encoding = platform::foreignEncoding(read.bytes))
        return QCoreApplication::translate("GameFolder",
                                           "The game cannot read %1: it is saved in %2. Save it again in "
                                           "Windows-1251.")
            .arg(shown, QLatin1String(encoding));
    return {};
}
