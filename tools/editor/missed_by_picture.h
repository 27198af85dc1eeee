#pragma once

#include "journal/child_overview.h"

#include <QList>
#include <QString>

namespace editor {

// A picture in the journal: its file as Game.ini wrote it, its name and its
// category.
struct JournalPicture {
    QString file, item, category;
    bool operator==(const JournalPicture&) const = default;
};

// What was chosen in a missed picture's place, and how often.
struct ChosenPicture {
    JournalPicture picture;
    int times = 0;
};

// A picture a child missed: how often in all, and what was chosen instead,
// the most frequent first.
struct MissedPicture {
    JournalPicture picture;
    int times = 0;
    QList<ChosenPicture> chosen;
};

// The wrong choices gathered by the picture that was to be found, the most
// missed first (then by name).
QList<MissedPicture> groupByPicture(const QList<journal::CategorisedMiss>& misses);

// How the misses of one category's pictures went: of `missed` wrong choices,
// `confused` fell on pictures of `chosenCategory` (the category chosen most
// often in their place; the same category when the child mixed up its
// pictures among themselves).
struct CategoryConfusion {
    QString category;
    QString chosenCategory;
    int confused = 0;
    int missed = 0;
};

// One line per category whose pictures were missed, the most missed first;
// pictures without a category are left out.
QList<CategoryConfusion> categoryConfusions(const QList<journal::CategorisedMiss>& misses);

// The line in words, e.g. "“Animals” confused with “Birds”: 5 of 7".
QString confusionText(const CategoryConfusion& confusion);

} // namespace editor
