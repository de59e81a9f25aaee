// arraytools at its limits: the count is any Integer and the word picker's last word fills
// any array.  The array, the sum's array of positive elements, the array of multiples and
// the three lists all draw on the one memory budget.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Unit1.h"
#include "Unit2.h"
#include "arraytools/tests/arraytools_fixture.h"
#include "limits/form_limits.h"

namespace {

class Arraytools : public ArraytoolsFixture<limits::FormLimits> {
protected:
    static std::string shown() {
        return "Сумма=" + Form2->Edit1->text() + ", max=" + Form2->Edit2->text() + " (" +
               Form2->Edit3->text() + " раз), lists " + std::to_string(Form2->ListBox1->count()) +
               ", " + std::to_string(Form2->ListBox2->count()) + ", " +
               std::to_string(Form2->ListBox3->count());
    }

    // Every error box of the case is one of the given texts.
    void expect_boxes_among(const std::vector<std::string>& allowed) {
        for (const auto& text : error_texts())
            EXPECT_NE(std::find(allowed.begin(), allowed.end(), text), allowed.end()) << text;
    }

    // A small array entered, summed and searched right after.
    void use_normally() override {
        enter("3", "7 -2 123456");
        sum();
        maximum();
        EXPECT_EQ(Form2->Edit1->text(), "123463");
        EXPECT_EQ(Form2->Edit2->text(), "123456");
        EXPECT_EQ(Form2->Edit3->text(), "1");
    }
};

const std::vector<std::string> kOutOfMemory = {limits::kOutOfMemory};

// Past 536870911 the array's size in bytes does not fit in 32 bits.
TEST_F(Arraytools, TheLargestCount) {
    limits::Case measured("arraytools n = 2147483647 from \"5 6\": every button but Сортировка");
    enter("2147483647", "5 6");
    list();
    sum();
    maximum();
    multiples("1");
    measured.finish(outcome(shown()));
    EXPECT_EQ(error_texts(), std::vector<std::string>(5, "Range check error."));
    expect_normal_use_after();
}

// 4 bytes short of the whole budget: it fits while nothing else is charged.
TEST_F(Arraytools, TheLargestCountWithinThirtyTwoBits) {
    limits::Case measured("arraytools n = 536870911 from \"5 6\": Ввод массива");
    enter("536870911", "5 6");
    measured.finish(outcome(shown()));
    expect_boxes_among(kOutOfMemory);
    expect_normal_use_after();
}

// The array takes nearly all the budget; whatever else a button builds finds no room.
TEST_F(Arraytools, AnArrayFillingTheBudget) {
    limits::Case measured(
        "arraytools n = 500000000 from \"5 6\": every button but Сортировка, K = 1");
    enter("500000000", "5 6");
    list();
    sum();
    maximum();
    multiples("1");
    measured.finish(outcome(shown()));
    expect_boxes_among(kOutOfMemory);
    EXPECT_EQ(Form2->Edit2->text(), "6");
    EXPECT_EQ(Form2->Edit3->text(), "499999999");
    expect_normal_use_after();
}

// The sum's array of positive elements and the array of multiples grow one element at a
// time until the budget stops them.
TEST_F(Arraytools, GrowingArraysBesideALargeOne) {
    limits::Case measured(
        "arraytools n = 400000000 from \"5 6\": Ввод массива, Сумма, Кратность K = 1");
    enter("400000000", "5 6");
    sum();
    multiples("1");
    measured.finish(outcome(shown()));
    expect_boxes_among(kOutOfMemory);
    expect_normal_use_after();
}

// The longest listings that fit, then one more of each.
TEST_F(Arraytools, TheLongestLists) {
    limits::Case measured(
        "arraytools n = 100000000 from \"5 6\": Вывод массива twice, Кратность K = 1 twice");
    enter("100000000", "5 6");
    list();
    list();
    multiples("1");
    multiples("1");
    measured.finish(outcome(shown()));
    expect_boxes_among(kOutOfMemory);
    expect_normal_use_after();
}

// The exchange sort takes time in the square of the count, not memory.
TEST_F(Arraytools, TheSort) {
    limits::Case measured("arraytools n = 50000 from \"5 6\": Сортировка");
    enter("50000", "5 6");
    sort();
    measured.finish(outcome(shown()));
    EXPECT_EQ(error_texts(), std::vector<std::string>{});
    EXPECT_EQ(Form2->ListBox3->count(), 50000);
    expect_normal_use_after();
}

TEST_F(Arraytools, LongTypedLine) {
    limits::Case measured(
        "arraytools n = 1000000 from the widest typed line: every button, K = -1");
    enter("1000000",
          longest_line("-2147483648 2147483647 "));
    list();
    sum();
    maximum();
    multiples("-1");
    measured.finish(outcome(shown()));
    expect_boxes_among(kOutOfMemory);
    // 69246 whole pairs and one "-2147483648" fill the line, cut short in "2147483", the
    // word repeated after them.
    if (error_boxes().empty()) {
        EXPECT_EQ(shown(), "Сумма=150554724257043, max=2147483647 (69246 раз), lists "
                           "1000000, 1000000, 0");
    }
    expect_normal_use_after();
}

// Each fruitless search for multiples appends one line.
TEST_F(Arraytools, RepeatedClicksThatAppend) {
    limits::Case measured("arraytools 100000 clicks of Кратность with no multiple");
    enter("2", "5 7");
    type_into(Form1->Edit3, "3");
    for (int i = 0; i < 100000; ++i) click(Form1->Button6);
    measured.finish(outcome(shown()));
    EXPECT_EQ(error_texts(), std::vector<std::string>{});
    EXPECT_EQ(Form2->ListBox2->count(), 100000);
    expect_normal_use_after();
}

}  // namespace
