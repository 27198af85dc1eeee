// The checker on any Game.ini, against an empty game folder: every check
// must finish on any bytes, whatever counts and paths the file claims.
#include "check_ini/ini_checker.h"

#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QTemporaryDir folder;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    check_ini::checkGameIni(bytes, folder.path());
    return 0;
}
