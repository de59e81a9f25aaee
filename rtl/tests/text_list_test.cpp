/*
 * Checks that a TextList keeps its texts in order and charges the shared memory budget for their
 * UTF-8 bytes plus four bytes for each text. The charge moves with the list when it is moved and
 * returns to the budget on clear and at destruction. A push_back, reserve or append that would go
 * past the budget throws EOutOfMemory and leaves the list as it was.
 */
#include "rtl/text_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/budget_left.h"
#include "rtl/exceptions.h"

namespace rtl {
namespace {

std::vector<std::string> texts(const TextList& list) {
    std::vector<std::string> result;
    for (std::size_t i = 0; i < list.size(); ++i) result.emplace_back(list[i]);
    return result;
}

TEST(TextList, KeepsItsTextsAndChargesTheirCharactersAndFourBytesEach) {
    // Ten texts of growing length first: the sixth finds room for its place but not for its
    // characters.
    std::vector<std::string> kept;
    // Runs of 100 to 1000 copies of 'a' to 'j', 5500 characters in all.
    for (int n = 1; n <= 10; ++n) kept.emplace_back(100 * n, char('a' + n - 1));
    kept.insert(kept.end(), {"5", "", "-2147483648", "нет кратных"});
    const std::int64_t before = budget_in_use();
    {
        TextList list;
        for (const std::string& text : kept) list.push_back(text);
        TextList more;
        more.push_back("7");
        list.append(more);
        list.append(TextList());
        kept.push_back("7");
        EXPECT_EQ(texts(list), kept);
        // 5500 + 1 + 0 + 11 bytes, plus 21 for the Cyrillic text at two bytes a letter with one
        // space, plus 1 for "7", and 15 texts at 4 bytes each.
        EXPECT_EQ(list.bytes(), 5500 + 1 + 0 + 11 + 21 + 1 + 15 * 4);
        EXPECT_EQ(budget_in_use(), before + list.bytes() + more.bytes());

        TextList moved = std::move(list);  // the charge goes with the texts
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(texts(moved).back(), "7");
        EXPECT_EQ(budget_in_use(), before + moved.bytes() + more.bytes());
        // clear returns the whole charge, leaving only the other list's.
        moved.clear();
        EXPECT_EQ(budget_in_use(), before + more.bytes());
        // Added after clear, so the bracket's end must release this charge too for the final check
        // to hold.
        moved.push_back("after");
    }
    EXPECT_EQ(budget_in_use(), before);
}

TEST(TextList, TextsThatWouldCrossTheBudgetAreRefusedAndChangeNothing) {
    TextList list;
    list.push_back("12");
    TextList batch;
    batch.push_back("345");  // 7 bytes
    // With 7 bytes left, "345" (3 + 4 bytes) fits exactly.
    testing::BudgetLeft left(7);

    EXPECT_THROW(list.push_back("1234"), EOutOfMemory);  // 8 bytes
    // reserve(places, characters) asks for 4 bytes a place plus the characters: 2 places or 1
    // place with 4 characters would take 8.
    EXPECT_THROW(list.reserve(2, 0), EOutOfMemory);
    EXPECT_THROW(list.reserve(1, 4), EOutOfMemory);
    EXPECT_EQ(texts(list), std::vector<std::string>{"12"});
    EXPECT_EQ(budget_in_use(), kMemoryBudget - 7);

    list.reserve(1, 3);
    list.append(batch);  // exactly what is left
    EXPECT_EQ(budget_in_use(), kMemoryBudget);
    EXPECT_THROW(list.push_back(""), EOutOfMemory);
    EXPECT_THROW(list.append(batch), EOutOfMemory);
    EXPECT_EQ(texts(list), (std::vector<std::string>{"12", "345"}));
}

}  // namespace
}  // namespace rtl
