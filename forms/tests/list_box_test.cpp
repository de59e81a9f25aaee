#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/tests/test_forms.h"
#include "rtl/budget.h"
#include "rtl/exceptions.h"
#include "testing/budget_left.h"

namespace forms_tests {
namespace {

// The list box takes a batch whole or not at all: 12 bytes an item and its characters.
TEST_F(FormsTest, ListBoxAndMemoRefuseWhatWouldCrossTheMemoryBudgetAndKeepWhatTheyHad) {
    ListBox* list = Form2->ListBox1;
    Memo* memo = Form1->Memo1;
    memo->append_line("Иванов");
    {
        rtl::testing::BudgetLeft left(26);
        EXPECT_THROW(list->add_items({"1", "2", "3"}), rtl::EOutOfMemory);
        EXPECT_THROW(list->add_items({"1", "22"}), rtl::EOutOfMemory);
        EXPECT_THROW(list->new_batch(2, 3), rtl::EOutOfMemory);
        EXPECT_THROW(memo->append_line("Петров"), rtl::EOutOfMemory);
        EXPECT_EQ(list->count(), 0);
        EXPECT_EQ(memo->lines(), std::vector<Text>{"Иванов"});

        list->add_items({"1", "2"});  // exactly what is left
        EXPECT_EQ(rtl::budget_in_use(), rtl::kMemoryBudget);
        EXPECT_THROW(list->add_item(""), rtl::EOutOfMemory);
        EXPECT_EQ(list->items(), (std::vector<Text>{"1", "2"}));
        EXPECT_EQ(list->model()->rowCount(), 2);
    }
    list->add_item("нет кратных");  // the room made for a copy of the batch is there again
    EXPECT_EQ(list->items(), (std::vector<Text>{"1", "2", "нет кратных"}));
}

// An empty list takes a batch over; one that has items copies it in, and the batch's charge
// goes over with its texts: the batch is not charged twice.
TEST_F(FormsTest, ABatchAtTheBudgetsEdgeAppendsToAListThatHasItems) {
    ListBox* list = Form2->ListBox1;
    list->add_item("5");
    rtl::testing::BudgetLeft left(2 * 12 + 3);
    list->add_items({"-2", "7"});
    EXPECT_EQ(list->items(), (std::vector<Text>{"5", "-2", "7"}));
    EXPECT_EQ(rtl::budget_in_use(), rtl::kMemoryBudget);
}

TEST_F(FormsTest, EmptiedOrDestroyedListsAndMemosGiveTheirShareBack) {
    const std::int64_t before = rtl::budget_in_use();
    Form1->Memo1->append_line("Иванов РТС 5  4 3");
    Form1->ListBox1->add_items(std::vector<Text>(1000, "-2147483648"));
    Form1->ListBox1->add_item("5");
    EXPECT_GT(rtl::budget_in_use(), before + 1001 * 23);
    Form1->Memo1->clear_lines();
    Form1->ListBox1->clear_items();
    EXPECT_EQ(rtl::budget_in_use(), before);
    EXPECT_EQ(Form1->ListBox1->count(), 0);

    Form2->ListBox1->add_items({"5", "-2"});
    Form1->Memo1->append_line("Петров");
    Application::instance()->destroy_forms();
    EXPECT_EQ(rtl::budget_in_use(), 0);
}

}  // namespace
}  // namespace forms_tests
