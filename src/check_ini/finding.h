#pragma once

#include <QString>
#include <vector>

namespace check_ini {

// Errors are things the player will run into (an error message, a game that
// cannot draw a board, a play that never ends); warnings are likely mistakes
// the game survives; notes are harmless but worth knowing.
enum class Severity { Error, Warning, Note };

struct Finding {
    Severity severity = Severity::Error;
    QString section; // empty when the finding is about the whole file
    QString key; // empty when the finding is about a whole section
    qint64 line = 0; // 1-based line in Game.ini; 0 when no single line is at fault
    QString message;
};

using Findings = std::vector<Finding>;

QString severityName(Severity severity);

} // namespace check_ini
