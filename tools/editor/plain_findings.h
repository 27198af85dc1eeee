#pragma once

#include "catalogue.h"

#include "check_ini/finding.h"

#include <QString>
#include <vector>

namespace editor {

// Where a finding points in the editor.
struct FindingTarget {
    enum class Place { None, Category, Item, GameSettings, Skin } place = Place::None;
    int category = -1; // 0-based
    int item = -1; // 0-based
    QString section;
    QString key;
};
FindingTarget targetOf(const check_ini::Finding& finding);

// A finding as the editor shows it: one short line in a parent's words, with
// the category's name and what to do, and the checker's precise report (key,
// line, odds) kept for the tooltip.
struct PlainFinding {
    check_ini::Severity severity = check_ini::Severity::Note;
    QString text;
    QString details;
    FindingTarget target;
};

// The checker's findings on `bytes` in plain words. What the games need of
// the catalogue is said from the catalogue itself, by category name; a
// catalogue without categories gets one line saying how to begin instead.
std::vector<PlainFinding> plainFindings(const check_ini::Findings& findings, const Catalogue& catalogue,
                                        const QByteArray& bytes);

// The key of `known` that `written` most likely misspells (two letters off at
// most, case aside), or an empty text.
QString nearestKey(const QString& written, const QStringList& known);

} // namespace editor
