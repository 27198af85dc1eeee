// The strings libwmf hands the drawing layer are read within the block that
// holds them; one in none of its blocks is told apart.
#include "platform/pictures/wmf_allocations.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using platform::pictures::WmfAllocations;

TEST(WmfAllocations, StringsAreReadWithinTheirBlock)
{
    WmfAllocations allocations;
    auto* name = static_cast<char*>(WmfAllocations::allocate(&allocations, 6));
    std::memcpy(name, "Arial", 6);
    // Filled to its end with no zero: only the block and its slack are read.
    auto* unended = static_cast<char*>(WmfAllocations::allocate(&allocations, 40));
    std::memset(unended, 'x', 40);
    const char outside[] = "not libwmf's";

    EXPECT_EQ(allocations.boundedString(name), QByteArray("Arial"));
    EXPECT_EQ(allocations.boundedString(name + 2), QByteArray("ial"));
    EXPECT_EQ(allocations.boundedString(unended), QByteArray(40, 'x'));
    EXPECT_EQ(allocations.boundedString(outside), std::nullopt);
    EXPECT_EQ(allocations.boundedString(nullptr), std::nullopt);

    name = static_cast<char*>(WmfAllocations::reallocate(&allocations, name, 64));
    EXPECT_EQ(allocations.boundedString(name), QByteArray("Arial"));
    WmfAllocations::release(&allocations, name);
    WmfAllocations::release(&allocations, unended);
}

// However its records lie, one metafile gets no more than its budget.
TEST(WmfAllocations, BudgetIsKept)
{
    WmfAllocations allocations;
    void* most = WmfAllocations::allocate(&allocations, WmfAllocations::kMaxBytes - 10);
    ASSERT_NE(most, nullptr);
    EXPECT_EQ(WmfAllocations::allocate(&allocations, 11), nullptr);
    EXPECT_EQ(WmfAllocations::reallocate(&allocations, most, WmfAllocations::kMaxBytes + 1), nullptr);
    WmfAllocations::release(&allocations, most);
    void* again = WmfAllocations::allocate(&allocations, 11);
    EXPECT_NE(again, nullptr);
    WmfAllocations::release(&allocations, again);
}

} // namespace
