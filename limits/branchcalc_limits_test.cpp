// branchcalc at its limits: one typed real, as long as the user cares to type it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <string>

#include "Unit1.h"
#include "branchcalc/tests/branchcalc_fixture.h"
#include "limits/form_limits.h"
#include "rtl/convert.h"

namespace {

class Branchcalc : public BranchcalcFixture<limits::FormLimits> {
protected:
    void SetUp() override {
        rtl::set_decimal_separator(".");
        BranchcalcFixture::SetUp();
    }
    static std::string result() {
        return Form1->Label3->caption() + " " + Form1->Label4->caption();
    }

    void use_normally() override {
        compute("4");
        EXPECT_EQ(result(), "a=13 y=26");
    }
};

// The largest double, then the widest typed lines: digits, and a fraction whose only
// significant digit comes last.  Each ends in its result or in the program's own error box.
TEST_F(Branchcalc, LongTypedLines) {
    limits::Case measured("branchcalc x = the largest double, then the widest typed lines");
    compute("1.7976931348623157E308");
    const std::string largest = result();
    compute(longest_line("9"));
    compute("0." + longest_line("0").substr(3) + "1");
    measured.finish(outcome(largest + ", then " + result()));
    EXPECT_EQ(largest, "a=1.34078079299426E154 y=2.68156158598852E154");
    expect_normal_use_after();
}

// The error box names the typed text whole.  Here the real box shows it, and a timer
// presses its button as the user would.
TEST_F(Branchcalc, TheErrorBoxOfALongTypedLine) {
    limits::Case measured("branchcalc the real error box of the widest typed line");
    forms::set_error_box({});
    int shown = 0;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            ++shown;
            box->close();
        }
    });
    user.start(100);
    compute(longest_line("9"));
    user.stop();
    measured.finish(shown == 1 ? "the error box, closed" : "no error box");
    EXPECT_EQ(shown, 1);

    std::vector<std::string> boxes;
    forms::set_error_box(
        [&](const forms::Text&, const forms::Text& text) { boxes.push_back(text); });
    compute("4");
    EXPECT_EQ(boxes, std::vector<std::string>{});
    EXPECT_EQ(result(), "a=13 y=26");
}

}  // namespace
