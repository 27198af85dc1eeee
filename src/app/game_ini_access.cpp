// Game.ini access: every call reads the file afresh, so an edit made while
// the program runs shows at the next read.

#include "app/t_main.h"
#include "platform/ini_file.h"

namespace {

std::optional<QString> readValue(const QString& iniPath, const rules::ChildSettings& child, const QString& section,
                                 const QString& key)
{
    if (const std::optional<QString> own = rules::childValue(child, section, key))
        return own;
    return platform::ini::readValue(iniPath, section, key);
}

} // namespace

int T_Main::GetINIInteger(const QString& section, const QString& key) const
{
    const auto text = readValue(services_.iniPath, services_.childSettings, section, key);
    if (!text)
        return 0;
    return platform::ini::toInteger(*text).value_or(0);
}

QString T_Main::GetINIString(const QString& section, const QString& key) const
{
    return readValue(services_.iniPath, services_.childSettings, section, key).value_or(QString());
}
