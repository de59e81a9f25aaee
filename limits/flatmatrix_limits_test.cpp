// flatmatrix at its limits: the counts are any Integer and the word picker's last word
// fills any matrix, so one short line makes the largest matrices; "Расчет" then flattens
// the matrix into a vector of the same size and writes the whole vector into Edit4.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Unit1.h"
#include "flatmatrix/tests/flatmatrix_fixture.h"
#include "limits/form_limits.h"

namespace {

struct Counts {
    const char* name;
    const char* m;
    const char* n;
    const char* line;
    // The error boxes the three steps must show, where they are known to the letter.
    std::optional<std::vector<std::string>> errors = std::nullopt;
};

class Flatmatrix : public FlatmatrixFixture<limits::FormLimits>,
                   public ::testing::WithParamInterface<Counts> {
protected:
    std::string extremes() const {
        return Form1->Label9->caption() + ", " + Form1->Label10->caption() + ", " +
               Form1->Label11->caption() + ", " + Form1->Label12->caption();
    }

    // The user empties the two result boxes and uses the program on a small matrix.
    void use_normally() override {
        type_into(Form1->Edit4, "");
        type_into(Form1->Edit5, "");
        enter("2", "3", "4 9 1 7 2 8");
        show();
        compute();
        EXPECT_EQ(Form1->StringGrid1->cell(3, 2), "8");
        EXPECT_EQ(extremes(),
                  "Максимальный элемент вектора=9, Его номер=1, "
                  "Минимальный элемент вектора=1, Его номер=2");
        EXPECT_EQ(Form1->Edit4->text(), " 4 9 1 7 2 8");
        EXPECT_EQ(Form1->Edit5->text(), "");
    }
};

// "Ввод ", "Вывод" and "Расчет" in turn.  Each step ends in its result or in an error box:
// "Out of memory." for a matrix, vector or text beyond the memory budget or a text wider
// than its box shows, "Range check error" for a length whose size in bytes does not fit in
// 32 bits.
TEST_P(Flatmatrix, EnterShowCompute) {
    const Counts& counts = GetParam();
    limits::Case measured(std::string("flatmatrix ") + counts.name);
    enter(counts.m, counts.n, counts.line);
    show();
    compute();
    const std::string result = extremes();
    measured.finish(outcome(result));

    if (counts.errors) {
        EXPECT_EQ(error_texts(), *counts.errors);
    }
    for (const auto& text : error_texts())
        EXPECT_TRUE(text == limits::kOutOfMemory || text == "Range check error.") << text;
    if (error_boxes().empty()) {
        EXPECT_EQ(Form1->StringGrid1->cell(2, 1), "6");
        EXPECT_EQ(result,
                  "Максимальный элемент вектора=6, Его номер=1, "
                  "Минимальный элемент вектора=5, Его номер=0");
    }
    expect_normal_use_after();
}

// The longest line a box takes typed into Edit3, the extreme Integers in turn.
TEST_F(Flatmatrix, LongTypedLine) {
    limits::Case measured("flatmatrix 2000 x 2000 from the widest typed line: Ввод, Вывод, Расчет");
    enter("2000", "2000", longest_line("-2147483648 2147483647 "));
    show();
    compute();
    const std::string result = extremes();
    measured.finish(outcome(result));

    for (const auto& text : error_texts()) EXPECT_EQ(text, limits::kOutOfMemory);
    if (error_boxes().empty()) {
        EXPECT_EQ(result,
                  "Максимальный элемент вектора=2147483647, Его номер=1, "
                  "Минимальный элемент вектора=-2147483648, Его номер=0");
    }
    expect_normal_use_after();
}

// Two numbers fill the matrix: 5, then 6 again and again.
INSTANTIATE_TEST_SUITE_P(
    Limits, Flatmatrix,
    ::testing::Values(
        // The largest square whose vector Edit4 shows: two million characters.
        Counts{"998 x 998 from \"5 6\": Ввод, Вывод, Расчет", "998", "998", "5 6",
               std::vector<std::string>{}},
        // The vector's text would be wider than any line edit shows; it is refused before
        // it is built.
        Counts{"1000 x 1000 from \"5 6\": Ввод, Вывод, Расчет", "1000", "1000", "5 6",
               std::vector<std::string>{limits::kOutOfMemory}},
        Counts{"2500 x 2500 from \"5 6\": Ввод, Вывод, Расчет", "2500", "2500", "5 6",
               std::vector<std::string>{limits::kOutOfMemory}},
        Counts{"5000 x 5000 from \"5 6\": Ввод, Вывод, Расчет", "5000", "5000", "5 6"},
        Counts{"8000 x 8000 from \"5 6\": Ввод, Вывод, Расчет", "8000", "8000", "5 6"},
        Counts{"12000 x 12000 from \"5 6\": Ввод, Вывод, Расчет", "12000", "12000", "5 6"},
        // The matrix and the vector together just fit in the budget.
        Counts{"16000 x 16000 from \"5 6\": Ввод, Вывод, Расчет", "16000", "16000", "5 6"},
        // The matrix alone fits; the vector does not.
        Counts{"23000 x 23000 from \"5 6\": Ввод, Вывод, Расчет", "23000", "23000", "5 6"},
        // The matrix does not fit; the vector's size does not fit in 32 bits.
        Counts{"30000 x 30000 from \"5 6\": Ввод, Вывод, Расчет", "30000", "30000", "5 6"},
        // Rows of one element each: the most rows, each a block of its own.
        Counts{"80000000 x 1 from \"5 6\": Ввод, Вывод, Расчет", "80000000", "1", "5 6"},
        // Neither the rows nor the vector have a size that fits in 32 bits, and "Вывод"
        // finds no row: each step is refused by the range check, in every build.
        Counts{"2147483647 x 2147483647 from \"5 6\": Ввод, Вывод, Расчет", "2147483647",
               "2147483647", "5 6",
               std::vector<std::string>{"Range check error.", "Range check error.",
                                        "Range check error."}}),
    [](const ::testing::TestParamInfo<Counts>& info) {
        std::string name;
        for (const char* c = info.param.m; *c; ++c) name += *c;
        name += "x";
        for (const char* c = info.param.n; *c; ++c) name += *c;
        return name;
    });

}  // namespace
