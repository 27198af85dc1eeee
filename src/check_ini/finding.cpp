/*
 * Maps each severity to a fixed lower-case English word that is not translated; a value outside
 * the enum gives an empty string.
 */
#include "finding.h"

namespace check_ini {

QString severityName(Severity severity)
{
    switch (severity) {
    case Severity::Error:
        return QStringLiteral("error");
    case Severity::Warning:
        return QStringLiteral("warning");
    case Severity::Note:
        return QStringLiteral("note");
    }
    return {};
}

} // namespace check_ini
