#pragma once

#include <QString>

namespace editor {

// A child's name as the adults' view lays it out. A journal from before
// names were bounded may hold a name of any length; laying out a megabyte of
// text holds the window for seconds, so such a name is cut at the longest a
// name may now be, and ends in "…" to show that more is kept.
QString shownChildName(const QString& name);

// The same, cut without the mark, for editing in place: a name kept
// unchanged is renamed to what fits.
QString editedChildName(const QString& name);

} // namespace editor
