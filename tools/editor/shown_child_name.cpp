#include "shown_child_name.h"

#include "journal/journal_reader.h"

namespace editor {

namespace {

// The first kLongestChildName characters, a letter outside the basic plane
// counting as one and never split.
qsizetype fittingLength(const QString& name)
{
    qsizetype at = 0;
    for (int letters = 0; at < name.size() && letters < journal::JournalReader::kLongestChildName; ++letters)
        at += (name[at].isHighSurrogate() && at + 1 < name.size() && name[at + 1].isLowSurrogate()) ? 2 : 1;
    return at;
}

} // namespace

QString shownChildName(const QString& name)
{
    const qsizetype fits = fittingLength(name);
    return fits == name.size() ? name : name.left(fits) + QChar(0x2026);
}

QString editedChildName(const QString& name)
{
    return name.left(fittingLength(name));
}

} // namespace editor
