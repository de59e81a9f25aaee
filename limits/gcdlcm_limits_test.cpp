// gcdlcm at its limits: the largest natural numbers of 16 bits, and long typed lines.
#include <gtest/gtest.h>

#include <string>

#include "Unit1.h"
#include "limits/form_limits.h"

namespace {

class Gcdlcm : public limits::FormLimits {
protected:
    void SetUp() override {
        FormLimits::SetUp();
        create_form(Form1);
        start();
    }

    void compute(const std::string& M, const std::string& N) {
        type_into(Form1->Edit1, M);
        type_into(Form1->Edit2, N);
        click(Form1->Button1);
    }
    static std::string result() {
        return Form1->Label4->caption() + " " + Form1->Label5->caption();
    }

    void expect_normal_use_after() {
        const std::size_t before = error_boxes().size();
        compute("12", "18");
        EXPECT_EQ(error_texts(before), std::vector<std::string>{});
        EXPECT_EQ(result(), "NOD=6 NOK=36");
    }
};

TEST_F(Gcdlcm, TheLargestNumbersAndLongTypedLines) {
    limits::Case measured("gcdlcm M = 65535, N = 65534, then the widest typed lines");
    compute("65535", "65534");
    const std::string largest = result();
    compute(longest_line("0").substr(5) + "65535",
            longest_line("7"));
    measured.finish(outcome(largest + ", then " + result()));
    EXPECT_EQ(largest, "NOD=1 NOK=4294770690");
    expect_normal_use_after();
}

}  // namespace
