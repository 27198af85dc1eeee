// Game.ini access: every call reads the file afresh, so an edit made while
// the program runs shows at the next read.

#include "app/t_main.h"
#include "platform/ini_file.h"

namespace {

std::optional<QString> readValue(const MainWindowServices& services, const QString& section, const QString& key)
{
    if (const std::optional<QString> own = rules::childValue(services.childSettings, section, key))
        return own;
    if (services.gameIniValue)
        return services.gameIniValue(section, key);
    return platform::ini::readValue(services.iniPath, section, key);
}

} // namespace

int T_Main::GetINIInteger(const QString& section, const QString& key) const
{
    const auto text = readValue(services_, section, key);
    if (!text)
        return 0;
    return platform::ini::toInteger(*text).value_or(0);
}

QString T_Main::GetINIString(const QString& section, const QString& key) const
{
    return readValue(services_, section, key).value_or(QString());
}
