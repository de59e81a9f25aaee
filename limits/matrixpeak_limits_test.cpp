// matrixpeak at its limits: at most 6 x 6, filled by the word picker from any line.
#include <gtest/gtest.h>

#include <string>

#include "Unit1.h"
#include "limits/form_limits.h"
#include "matrixpeak/tests/matrixpeak_fixture.h"

namespace {

class Matrixpeak : public MatrixpeakFixture<limits::FormLimits> {
protected:
    static std::string result() {
        return Form1->Label8->caption() + " " + Form1->Label9->caption() + " " +
               Form1->Label10->caption();
    }

    void use_normally() override {
        compute("2", "2", "1 9 3 4");
        EXPECT_EQ(result(), "max=9 imax=1 jmax=2");
    }
};

// The largest counts the form takes, then the largest Integer, which it refuses.
TEST_F(Matrixpeak, TheLargestCounts) {
    limits::Case measured("matrixpeak 6 x 6 from \"5 6\", then 2147483647 x 2147483647");
    compute("6", "6", "5 6");
    const std::string full = result();
    compute("2147483647", "2147483647", "5 6");
    measured.finish(outcome(full));
    EXPECT_EQ(full, "max=6 imax=1 jmax=2");
    EXPECT_EQ(Form1->StringGrid1->cell(6, 6), "6");
    EXPECT_EQ(error_texts(), std::vector<std::string>{"Range check error."});
    expect_normal_use_after();
}

TEST_F(Matrixpeak, LongTypedLine) {
    limits::Case measured("matrixpeak 6 x 6 from the widest typed line");
    compute("6", "6", longest_line("-2147483648 2147483647 "));
    measured.finish(outcome(result()));
    EXPECT_EQ(error_texts(), std::vector<std::string>{});
    EXPECT_EQ(result(), "max=2147483647 imax=1 jmax=2");
    expect_normal_use_after();
}

}  // namespace
