/*
 * Grades a play's time and builds its result line.
 */
#include "rules/verdict.h"

namespace rules {

int verdict(int seconds, int limit1, int limit2)
{
    // Tested first, so limits 60 and 30 give 3 for 45 seconds.
    if (limit2 < seconds)
        return 3;
    return limit1 >= seconds ? 1 : 2;
}

QString resultText(int seconds, const QString& verdictText)
{
    return QStringLiteral("Время: ") + QString::number(seconds) + QStringLiteral(" сек. ") + verdictText;
}

} // namespace rules
