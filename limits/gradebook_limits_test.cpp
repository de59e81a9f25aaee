// gradebook at its limits: three records at most, the name and the faculty cut to their
// capacities, and a memo that every report click appends to.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "Unit1.h"
#include "gradebook/tests/gradebook_fixture.h"
#include "limits/form_limits.h"
#include "rtl/convert.h"

namespace {

class Gradebook : public GradebookFixture<limits::FormLimits> {
protected:
    static std::string memo_summary() {
        const auto lines = Form1->Memo1->lines();
        return std::to_string(lines.size()) + " memo lines" +
               (lines.empty() ? "" : ", the last \"" + lines.back() + "\"");
    }

    // The memo emptied and the averages reported again.
    void use_normally() override {
        click(Form1->Button2);
        report(Form1->RadioButton1);
        const auto lines = Form1->Memo1->lines();
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[0], "Ср. балл каждого");
    }
};

// A name, a faculty and a mark typed as the widest lines (the mark in leading zeros), the
// extreme Integers as the other marks.
TEST_F(Gradebook, LongTypedLinesAndExtremeMarks) {
    limits::Case measured("gradebook a record typed as the widest lines, two more, each report");
    enter(longest_line("Ж"),
          longest_line("К"), "2147483647", "-2147483648",
          longest_line("0").substr(1) + "5");
    for (int record = 0; record < 2; ++record)
        enter("ЖЖЖЖЖЖЖЖЖЖЖ", "ККККК", "2147483647", "-2147483648", "5");
    report(Form1->RadioButton1);
    report(Form1->RadioButton2);
    report(Form1->RadioButton3);
    measured.finish(outcome(memo_summary()));
    EXPECT_EQ(error_texts(), std::vector<std::string>{});
    const auto lines = Form1->Memo1->lines();
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[0], "ЖЖЖЖЖЖЖЖЖЖ ККК 2147483647  -2147483648 5");
    EXPECT_EQ(lines.back(), "ЖЖЖЖЖЖЖЖЖЖ");
    expect_normal_use_after();
}

// Every report click appends its lines; the memo only grows.
TEST_F(Gradebook, RepeatedClicksThatAppend) {
    constexpr int kRounds = 3000;
    limits::Case measured("gradebook " + std::to_string(3 * kRounds) +
                          " report clicks, each report in turn");
    for (int record = 0; record < 3; ++record)
        enter("Иванов", "РТС", "5", "4", record == 0 ? "5" : "3");
    for (int round = 0; round < kRounds; ++round) {
        report(Form1->RadioButton1);
        report(Form1->RadioButton2);
        report(Form1->RadioButton3);
    }
    measured.finish(outcome(memo_summary()));
    EXPECT_EQ(error_texts(), std::vector<std::string>{});
    EXPECT_EQ(Form1->Memo1->lines().size(), 3u + kRounds * (4u + 4u + 2u));
    expect_normal_use_after();
}

}  // namespace
