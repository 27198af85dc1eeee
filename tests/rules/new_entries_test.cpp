// The repeat checks the boards draw with: what counts as a category or a
// picture already on the board.

#include "rules/board_draws.h"

#include <gtest/gtest.h>

#include <utility>

using rules::NumberList;

namespace {

NumberList numbered(std::initializer_list<int> values)
{
    NumberList list {};
    int index = 1;
    for (int value : values)
        list[index++] = value;
    return list;
}

} // namespace

// A category is new when no entry before its index holds it; later entries and
// the entry itself do not count.
TEST(NewEntries, IsNewCategoryComparesWithEarlierEntriesOnly)
{
    const NumberList categories = numbered({4, 7, 4, 9, 9, 7, 1});
    const std::pair<int, bool> cases[] = {{1, true},  {2, true},  {3, false}, {4, true},
                                          {5, false}, {6, false}, {7, true}};
    for (const auto& [index, expected] : cases)
        EXPECT_EQ(rules::isNewCategory(categories, index), expected) << "index " << index;
}

// A picture repeats only when one earlier entry has both its category and its
// item; the same item of another category, or another item of the same
// category, is a new picture.
TEST(NewEntries, IsNewPictureNeedsBothCategoryAndItemToRepeat)
{
    const NumberList categories = numbered({1, 1, 2, 1, 2, 2, 3});
    const NumberList items = numbered({1, 2, 1, 2, 2, 1, 2});
    const std::pair<int, bool> cases[] = {{1, true}, {2, true},  {3, true}, {4, false},
                                          {5, true}, {6, false}, {7, true}};
    for (const auto& [index, expected] : cases)
        EXPECT_EQ(rules::isNewPicture(categories, items, index), expected) << "index " << index;
}
