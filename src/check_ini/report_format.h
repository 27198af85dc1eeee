#pragma once

#include "ini_checker.h"

#include <QByteArray>
#include <QString>

namespace check_ini {

// The report for people: findings grouped by severity, one line each, and a
// closing summary.
QString textReport(const QString& path, const FileCheck& check);

// The report for programs:
// {"file": PATH, "status": "sound" | "problems" | "unreadable",
//  "errors": N, "warnings": N, "notes": N,
//  "findings": [{"severity": "error" | "warning" | "note",
//                "section": TEXT | null, "key": TEXT | null,
//                "line": NUMBER | null, "message": TEXT}, ...]}
QByteArray jsonReport(const QString& path, const FileCheck& check);

} // namespace check_ini
