// gcdlcm at its limits: the largest natural numbers of 16 bits, and long typed lines.
#include <gtest/gtest.h>

#include <string>

#include "Unit1.h"
#include "gcdlcm/tests/gcdlcm_fixture.h"
#include "limits/form_limits.h"

namespace {

class Gcdlcm : public GcdlcmFixture<limits::FormLimits> {
protected:
    static std::string result() {
        return Form1->Label4->caption() + " " + Form1->Label5->caption();
    }

    void use_normally() override {
        compute("12", "18");
        EXPECT_EQ(result(), "NOD=6 NOK=36");
    }
};

TEST_F(Gcdlcm, TheLargestNumbersAndLongTypedLines) {
    limits::Case measured("gcdlcm M = 65535, N = 65534, then the widest typed lines");
    compute("65535", "65534");
    const std::string largest = result();
    // M is the widest line of zeros with its first five characters dropped and 65535 appended, so
    // it keeps that width and still reads as 65535; N is the widest line of sevens.
    compute(longest_line("0").substr(5) + "65535",
            longest_line("7"));
    measured.finish(outcome(largest + ", then " + result()));
    // 65535 and 65534 are neighbours, so their GCD is 1 and their LCM is their product,
    // 4294770690.
    EXPECT_EQ(largest, "NOD=1 NOK=4294770690");
    expect_normal_use_after();
}

}  // namespace
