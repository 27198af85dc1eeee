#pragma once

#include <QCoreApplication>

namespace check_ini {

// The translation context of the checker's report and help (CheckerText::tr).
// The --json keys, severities and statuses are an interface and stay English.
struct CheckerText {
    Q_DECLARE_TR_FUNCTIONS(CheckerText)
};

} // namespace check_ini
