/*
 * Adds up a list of wrong choices in two independent ways: by the picture that was to be found,
 * and by its category. Both groupings read the same list, sum the times of each miss and sort the
 * largest total first, keeping nothing between calls. The wording function then turns one result
 * of the category grouping into a sentence.
 */
#include "missed_by_picture.h"

#include <QCoreApplication>
#include <QHash>
#include <QMap>
#include <algorithm>

namespace editor {

QList<MissedPicture> groupByPicture(const QList<journal::CategorisedMiss>& misses)
{
    QList<MissedPicture> pictures;
    // Rows are kept as indexes, not pointers, because appending to the list may move its elements.
    QHash<QString, qsizetype> rowOf; // the picture's file, name and category -> its row
    for (const journal::CategorisedMiss& miss : misses) {
        // The NUL between the parts keeps "ab" + "c" apart from "a" + "bc".
        const QString key = miss.answerFile + QChar(0) + miss.answerItem + QChar(0) + miss.answerCategory;
        auto row = rowOf.constFind(key);
        if (row == rowOf.constEnd()) {
            row = rowOf.insert(key, pictures.size());
            pictures.append({{miss.answerFile, miss.answerItem, miss.answerCategory}, 0, {}});
        }
        MissedPicture& picture = pictures[*row];
        picture.times += miss.times;
        picture.chosen.append({{miss.chosenFile, miss.chosenItem, miss.chosenCategory}, miss.times});
    }
    for (MissedPicture& picture : pictures)
        std::stable_sort(picture.chosen.begin(), picture.chosen.end(),
                         [](const ChosenPicture& a, const ChosenPicture& b) { return a.times > b.times; });
    // With totals 3, 5 and 5 the two fives come first, ordered by item name; pictures equal in
    // both keep the order in which they were first met.
    std::stable_sort(pictures.begin(), pictures.end(), [](const MissedPicture& a, const MissedPicture& b) {
        if (a.times != b.times)
            return a.times > b.times;
        return a.picture.item < b.picture.item;
    });
    return pictures;
}

QList<CategoryConfusion> categoryConfusions(const QList<journal::CategorisedMiss>& misses)
{
    // By category missed: the wrong choices in all, and per category chosen.
    QMap<QString, QMap<QString, int>> chosenBy;
    QMap<QString, int> missedBy;
    for (const journal::CategorisedMiss& miss : misses) {
        if (miss.answerCategory.isEmpty())
            continue;
        // Counted before the chosen category is looked at, so a choice without one still adds to
        // the total: 5 Birds and 2 without a category give "5 of 7".
        missedBy[miss.answerCategory] += miss.times;
        if (!miss.chosenCategory.isEmpty())
            chosenBy[miss.answerCategory][miss.chosenCategory] += miss.times;
    }
    QList<CategoryConfusion> confusions;
    for (auto category = missedBy.cbegin(); category != missedBy.cend(); ++category) {
        CategoryConfusion confusion {category.key(), {}, 0, category.value()};
        const QMap<QString, int>& chosen = chosenBy[category.key()];
        for (auto other = chosen.cbegin(); other != chosen.cend(); ++other) {
            // The map runs in key order and only a larger count replaces the leader, so on a tie
            // of 3 Birds and 3 Fish, Birds stays.
            if (other.value() > confusion.confused) {
                confusion.chosenCategory = other.key();
                confusion.confused = other.value();
            }
        }
        // Nothing was counted when none of the choices had a category, and such a line would have
        // no category to name.
        if (confusion.confused > 0)
            confusions.append(confusion);
    }
    std::stable_sort(confusions.begin(), confusions.end(),
                     [](const CategoryConfusion& a, const CategoryConfusion& b) { return a.missed > b.missed; });
    return confusions;
}

QString confusionText(const CategoryConfusion& confusion)
{
    // One pass of arg(): a category named "%2" stays as it is.
    if (confusion.chosenCategory == confusion.category)
        return QCoreApplication::translate("MissedByPicture", "“%1” mixed up among themselves: %2 of %3")
            .arg(confusion.category, QString::number(confusion.confused), QString::number(confusion.missed));
    return QCoreApplication::translate("MissedByPicture", "“%1” confused with “%2”: %3 of %4")
        .arg(confusion.category, confusion.chosenCategory, QString::number(confusion.confused),
             QString::number(confusion.missed));
}

} // namespace editor
