/*
 * Calls the four array routines directly on arrays built from value lists and read back whole,
 * with table cases for counts inside, at and beyond the array and for values at the Integer
 * limits. Where a routine raises, the test also checks what it left behind.
 */
#include "Mas_PP.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "rtl/exceptions.h"

namespace {

using Values = std::vector<Integer>;

arr make(const Values& values) {
    arr a;
    a.set_length(static_cast<std::int64_t>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) a[static_cast<std::int64_t>(i)] = values[i];
    return a;
}

// Reads the whole array, past any n, so that cases also see the elements a routine must leave
// alone.
Values values_of(const arr& a) {
    Values values;
    for (std::int64_t i = 0; i < a.length(); ++i) values.push_back(a[i]);
    return values;
}

TEST(ArrSum, AddsTheFirstNElementsWithoutWrapping) {
    struct Case {
        Values a;
        Integer n;
        long long sum;
    };
    // Sums past 32 bits come out whole: INT_MAX + 1 gives 2147483648, not INT_MIN.
    const Case cases[] = {
        {{4, -1, 10}, 3, 13},
        {{4, -1, 10}, 2, 3},  // elements from n on do not count
        {{4, -1, 10}, 0, 0},
        {{4, -1, 10}, -5, 0},
        {{}, 0, 0},
        {{INT_MAX, 1}, 2, 2147483648LL},
        {{INT_MAX, INT_MAX, INT_MAX}, 3, 3LL * INT_MAX},
        {{INT_MIN, -1}, 2, -2147483649LL},
    };
    for (const auto& c : cases) {
        const arr a = make(c.a);
        EXPECT_EQ(ArrSum(c.n, a), c.sum) << "n=" << c.n;
    }
}

TEST(ArrMax, StartsFromTheFirstElementWhateverN) {
    struct Case {
        Values a;
        Integer n;
        Integer max;
    };
    const Case cases[] = {
        {{5, 9}, 1, 5},
        {{-5, -2, -9}, 3, -2},
        {{3, 9, 9, 1}, 4, 9},
        {{7, 9}, 0, 7},  // the loop does not run: a[0]
        {{7, 9}, -1, 7},
        {{INT_MIN, INT_MIN}, 2, INT_MIN},
        {{1, INT_MAX}, 2, INT_MAX},
    };
    for (const auto& c : cases) {
        const arr a = make(c.a);
        EXPECT_EQ(ArrMax(c.n, a), c.max) << "n=" << c.n;
    }
}

TEST(ArrMax, RefusesElementsTheArrayDoesNotHold) {
    EXPECT_THROW(ArrMax(0, make({})), rtl::ERangeError);
    EXPECT_THROW(ArrMax(3, make({1, 2})), rtl::ERangeError);
}

TEST(ArrMultiples, CollectsTheElementsThatKDividesInTheirOrder) {
    struct Case {
        Values a;
        Integer n;
        Integer K;
        Values b_before;
        Integer kol;
        Values b_after;
    };
    const Values five = {11, 12, 13, 14, 15};
    // With five elements passed in b, the first multiple resizes b to length 1, so {4, 5, 8} with
    // K = 4 leaves exactly {4, 8}; INT_MAX by INT_MIN leaves remainder INT_MAX, so only INT_MIN
    // counts there.
    const Case cases[] = {
        {{6, -4, 0, 7, 3}, 5, 2, {}, 3, {6, -4, 0}},
        {{6, -4, 0, 7, 3}, 5, -2, {}, 3, {6, -4, 0}},
        {{6, -4, 0, 7, 3}, 5, 5, {}, 1, {0}},
        {{6, -4, 0, 7, 3}, 2, 3, {}, 1, {6}},  // only the first n elements are looked at
        {{1, 3, 7}, 3, 2, {}, 0, {}},
        {{1, 3, 7}, 3, 2, five, 0, five},        // nothing found: b stays as passed
        {{4, 5, 8}, 3, 4, five, 2, {4, 8}},      // something found: b holds exactly that
        {{INT_MIN, 3}, 2, -1, {}, 2, {INT_MIN, 3}},
        {{INT_MIN, INT_MAX}, 2, INT_MIN, {}, 1, {INT_MIN}},
        {{5}, 0, 0, five, 0, five},              // no element, no division
        {{5}, -2, 0, {}, 0, {}},
    };
    for (const auto& c : cases) {
        const arr a = make(c.a);
        arr b = make(c.b_before);
        // Starting kol at -1 shows that the routine sets it, also to 0.
        Integer kol = -1;
        ArrMultiples(c.n, a, c.K, b, kol);
        EXPECT_EQ(kol, c.kol) << "K=" << c.K << " n=" << c.n;
        EXPECT_EQ(values_of(b), c.b_after) << "K=" << c.K << " n=" << c.n;
    }
}

TEST(ArrMultiples, ZeroDivisorFailsAtTheFirstElementWithBUntouched) {
    const arr a = make({6, 4});
    arr b = make({1, 2});
    Integer kol = -1;
    EXPECT_THROW(ArrMultiples(2, a, 0, b, kol), rtl::EDivByZero);
    // kol is zeroed before the loop and b is resized only after a division succeeds, so the throw
    // leaves kol 0 and b as passed.
    EXPECT_EQ(kol, 0);
    EXPECT_EQ(values_of(b), (Values{1, 2}));
}

TEST(ArrSort, SortsTheFirstNElementsAscending) {
    struct Case {
        Values a;
        Integer n;
        Values sorted;
    };
    const Case cases[] = {
        {{5, 1, 4, 1, 2}, 5, {1, 1, 2, 4, 5}},
        {{3, 2, 1}, 2, {2, 3, 1}},  // elements from n on are not touched
        {{3, 2, 1}, 1, {3, 2, 1}},
        {{3, 2, 1}, 0, {3, 2, 1}},
        {{3, 2, 1}, -4, {3, 2, 1}},
        {{1, 2, 3, 4}, 4, {1, 2, 3, 4}},
        {{4, 3, 2, 1}, 4, {1, 2, 3, 4}},
        {{INT_MAX, 0, INT_MIN, -1, INT_MAX}, 5, {INT_MIN, -1, 0, INT_MAX, INT_MAX}},
    };
    for (const auto& c : cases) {
        arr a = make(c.a);
        ArrSort(c.n, a);
        EXPECT_EQ(values_of(a), c.sorted) << "n=" << c.n;
    }
}

// With n beyond the array, the passes over the elements it holds run before the first
// missing element is reached.
TEST(ArrSort, StopsAtTheFirstElementTheArrayDoesNotHold) {
    arr a = make({3, 1, 2});
    // Pass 0 makes {1, 3, 2}, pass 1 makes {1, 2, 3}, and pass 2 throws on reading a[3].
    EXPECT_THROW(ArrSort(5, a), rtl::ERangeError);
    EXPECT_EQ(values_of(a), (Values{1, 2, 3}));
    arr empty;
    // The very first comparison reads a[1] of the empty array.
    EXPECT_THROW(ArrSort(2, empty), rtl::ERangeError);
}

}  // namespace
