// Game.ini access: every call reads the file afresh, so an edit made while
// the program runs shows at the next read.

#include "app/t_main.h"
#include "platform/ini_file.h"

int T_Main::GetINIInteger(const QString& section, const QString& key) const
{
    const auto text = platform::ini::readValue(services_.iniPath, section, key);
    if (!text)
        return 0;
    return platform::ini::toInteger(*text).value_or(0);
}

QString T_Main::GetINIString(const QString& section, const QString& key) const
{
    return platform::ini::readValue(services_.iniPath, section, key).value_or(QString());
}
