// arraypeak at its limits: at most 20 elements, filled by the word picker from any line.
#include <gtest/gtest.h>

#include <string>

#include "Unit1.h"
#include "arraypeak/tests/arraypeak_fixture.h"
#include "limits/form_limits.h"

namespace {

class Arraypeak : public ArraypeakFixture<limits::FormLimits> {
protected:
    static std::string result() {
        return Form1->Label4->caption() + " " + Form1->Label5->caption();
    }

    void use_normally() override {
        compute("3", "4 9 2");
        EXPECT_EQ(result(), "max=9 indexmax=2");
    }
};

// The largest count the program takes, then the largest Integer, which it refuses.
TEST_F(Arraypeak, TheLargestCount) {
    limits::Case measured("arraypeak n = 20 from \"5 6\", then n = 2147483647");
    compute("20", "5 6");
    const std::string full = result();
    compute("2147483647", "5 6");
    measured.finish(outcome(full));
    EXPECT_EQ(full, "max=6 indexmax=2");
    EXPECT_EQ(error_texts(), std::vector<std::string>{"Range check error."});
    expect_normal_use_after();
}

TEST_F(Arraypeak, LongTypedLine) {
    limits::Case measured("arraypeak n = 20 from the widest typed line");
    compute("20", longest_line("-2147483648 2147483647 "));
    measured.finish(outcome(result()));
    EXPECT_EQ(error_texts(), std::vector<std::string>{});
    EXPECT_EQ(result(), "max=2147483647 indexmax=2");
    expect_normal_use_after();
}

}  // namespace
