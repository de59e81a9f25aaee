#include "rtl/dynarray.h"

#include <gtest/gtest.h>

#include <set>

#include "testing/budget_left.h"
#include "rtl/types.h"

namespace rtl {
namespace {

using Ints = DynArray<Integer>;

Ints filled(std::initializer_list<Integer> values) {
    Ints a;
    a.set_length(static_cast<std::int64_t>(values.size()));
    int i = 0;
    for (Integer v : values) a[i++] = v;
    return a;
}

TEST(DynArray, SetLengthKeepsElementsAndZeroFills) {
    Ints a = filled({7, 8, 9});
    a.set_length(5);
    EXPECT_EQ(a.length(), 5);
    EXPECT_EQ(a[0], 7);
    EXPECT_EQ(a[2], 9);
    EXPECT_EQ(a[3], 0);
    EXPECT_EQ(a[4], 0);
    a.set_length(2);
    a.set_length(3);
    EXPECT_EQ(a[1], 8);
    EXPECT_EQ(a[2], 0);  // cut off, then added again: zero
    a.set_length(0);
    EXPECT_TRUE(a.empty());
}

TEST(DynArray, FailedSetLengthChangesNothing) {
    const struct {
        std::int64_t length;
        const char* message;
    } cases[] = {
        {-1, "Range check error"},
        {INT32_MIN, "Range check error"},
        {268435456, "Out of memory"},  // 2^30 bytes
        {536870911, "Out of memory"},  // the largest size a signed 32-bit number holds
        {536870912, "Range check error"},  // 2^31 bytes
        {std::int64_t{1} << 40, "Range check error"},
        // Sizes in bytes that a 64-bit product would overflow.
        {(std::int64_t{1} << 61) + 1, "Range check error"},
        {std::int64_t{1} << 62, "Range check error"},
        {INT64_MAX, "Range check error"},
        {INT64_MIN, "Range check error"},
    };
    for (const auto& c : cases) {
        Ints a = filled({1, 2});
        const testing::BudgetLeft left(100);
        try {
            a.set_length(c.length);
            ADD_FAILURE() << c.length;
        } catch (const Exception& e) {
            EXPECT_EQ(e.message(), c.message) << c.length;
        }
        ASSERT_EQ(a.length(), 2);
        EXPECT_EQ(a[1], 2);
    }
}

// A block of n elements costs 4n bytes and the allocator's 8, in steps of 16, 32 at least;
// while the elements move to a larger block, the old one is held too.
TEST(DynArray, GrowingPastTheMemoryBudgetIsOutOfMemoryAndChangesNothing) {
    Ints a = filled({5});
    EXPECT_EQ(Ints::block_bytes(1), 32);
    testing::BudgetLeft left(96);
    try {
        a.set_length(23);  // a block of 112 bytes: too many
        ADD_FAILURE();
    } catch (const EOutOfMemory& e) {
        EXPECT_EQ(e.message(), "Out of memory");
    }
    EXPECT_EQ(a.length(), 1);
    EXPECT_EQ(budget_in_use(), kMemoryBudget - 96);
    a.set_length(22);  // a block of 96 bytes: exactly what is left, beside the old one
    EXPECT_EQ(a[0], 5);
    EXPECT_EQ(budget_in_use(), kMemoryBudget - 96 - 32 + 96);
    EXPECT_THROW(a.set_length(40), EOutOfMemory);
    EXPECT_THROW({ Ints copy = a; }, EOutOfMemory);  // a copy is charged like any array
    a.set_length(1);
    EXPECT_EQ(budget_in_use(), kMemoryBudget - 96);
}

// An array grown one element at a time takes blocks half as large again, and is charged for
// the whole block it holds.
TEST(DynArray, GrowingOneByOneIsChargedForItsSpareRoomToo) {
    const std::int64_t before = budget_in_use();
    Ints a;
    // Each new block is half as large again as the last, so that appending stays linear:
    // 1000 elements take at most 16 blocks, where one element more a step would take 250.
    std::set<std::int64_t> blocks;
    for (std::int64_t n = 1; n <= 1000; ++n) {
        a.set_length(n);
        blocks.insert(budget_in_use() - before);
    }
    EXPECT_LE(blocks.size(), 16u);
    EXPECT_GE(budget_in_use() - before, Ints::block_bytes(1000));
    EXPECT_LE(budget_in_use() - before, Ints::block_bytes(1500));
    a.set_length(999);  // a cut gives the spare room back
    EXPECT_EQ(budget_in_use() - before, Ints::block_bytes(999));
}

TEST(DynArray, ReleasedElementsAreGivenBackToTheBudget) {
    const std::int64_t before = budget_in_use();
    {
        Ints a = filled({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        Ints copy = a;
        EXPECT_EQ(budget_in_use(), before + 2 * 48);
        a.set_length(1);
        EXPECT_EQ(budget_in_use(), before + 48 + 32);
        copy.release();
        EXPECT_EQ(budget_in_use(), before + 32);
        DynArray<Ints> rows;  // each row a block of its own besides its handle in the rows
        rows.set_length(2);
        rows[1] = filled({7, 8});
        EXPECT_EQ(budget_in_use(), before + 32 + DynArray<Ints>::block_bytes(2) + 32);
    }
    EXPECT_EQ(budget_in_use(), before);
}

TEST(DynArray, IndexOutsideTheElementsIsARangeError) {
    Ints a = filled({1, 2, 3});
    EXPECT_THROW(a[3], ERangeError);
    EXPECT_THROW(a[-1], ERangeError);
    EXPECT_THROW(Ints()[0], ERangeError);
}

TEST(DynArray, RowsOfRows) {
    DynArray<Ints> m;
    m.set_length(2);
    m[1].set_length(3);
    m[1][2] = 6;
    m.set_length(3);
    EXPECT_EQ(m[1][2], 6);
    EXPECT_TRUE(m[2].empty());
    EXPECT_THROW(m[0][0], ERangeError);
}

}  // namespace
}  // namespace rtl
