#pragma once

#include "finding.h"

#include <QByteArray>
#include <QString>

namespace check_ini {

// Everything the game would run into with this Game.ini, read through the
// game's own INI reader and picture loader. Relative picture paths resolve
// against `workingFolder`, as they do for the game started from that folder.
Findings checkGameIni(const QByteArray& bytes, const QString& workingFolder);

struct FileCheck {
    bool readable = false;
    QString readError; // why the file could not be read
    Findings findings;
};

FileCheck checkGameIniFile(const QString& path, const QString& workingFolder);

// 0: no errors (warnings and notes allowed); 1: errors; 2: the file cannot be read.
int exitStatus(const FileCheck& check);

} // namespace check_ini
