/*
 * Looks up one value in the bytes of an INI file and reports it as text and as integer, with a
 * status for the caller. The file variant reads the bytes first and then goes through the same
 * lookup.
 */
#include "value_query.h"

#include "checker_text.h"

#include "platform/ini_file.h"

#include "platform/regular_file.h"

namespace check_ini {

ValueQuery queryValue(const QByteArray& bytes, const QString& section, const QString& key)
{
    const std::optional<QString> value = platform::ini::Document::parse(bytes).value(section, key);
    if (!value) {
        return {
            1,
            QStringLiteral("text: %1\ninteger: 0 %2\n")
                .arg(CheckerText::tr("missing ([%1] has no key %2; the game reads an empty text)").arg(section, key),
                     CheckerText::tr("(missing)"))};
    }
    const std::optional<std::int32_t> number = platform::ini::toInteger(*value);
    // Text that does not convert is shown as 0 with a note, which tells it from a written 0.
    const QString integer =
        number ? QString::number(*number) : QStringLiteral("0 ") + CheckerText::tr("(not a number the game converts)");
    // Both texts go into one arg() call, so a %2 inside the value is printed as it stands.
    return {0, QStringLiteral("text: \"%1\"\ninteger: %2\n").arg(*value, integer)};
}

ValueQuery queryValueInFile(const QString& path, const QString& section, const QString& key)
{
    const platform::FileRead read = platform::readRegularFile(path, platform::kLargestGameIniBytes);
    if (!read.ok())
        return ValueQuery {2, CheckerText::tr("%1: cannot be read: %2").arg(path, read.reason) + QLatin1Char('\n')};
    return queryValue(read.bytes, section, key);
}

} // namespace check_ini
