// dayname at its limits: nothing grows; long typed lines in the two boxes the handler
// writes, and many clicks.
#include <gtest/gtest.h>

#include <string>

#include "Unit1.h"
#include "limits/form_limits.h"

namespace {

class Dayname : public limits::FormLimits {
protected:
    // The base setup runs first; only then is Form1 created and the program started, so the form
    // exists before any typing or click.
    void SetUp() override {
        FormLimits::SetUp();
        create_form(Form1);
        start();
    }
    static std::string result() { return Form1->Edit1->text() + " " + Form1->Edit2->text(); }
};

TEST_F(Dayname, LongTypedLinesAndManyClicks) {
    limits::Case measured("dayname the widest typed lines, then 10000 clicks of Определить");
    type_into(Form1->Edit1, longest_line("7"));
    type_into(Form1->Edit2, longest_line("Воскресенье "));
    Form1->RadioGroup1->set_item_index(6);
    click(Form1->Button1);
    const std::string first = result();
    // The last pass sets index 9999 % 7 = 3, so the boxes end on "4 Четверг"; index 6 before the
    // loop gave "7 Воскресенье", replacing both long typed lines.
    for (int i = 0; i < 10000; ++i) {
        Form1->RadioGroup1->set_item_index(i % 7);
        click(Form1->Button1);
    }
    measured.finish(outcome(first));
    EXPECT_EQ(error_texts(), std::vector<std::string>{});
    EXPECT_EQ(first, "7 Воскресенье");
    EXPECT_EQ(result(), "4 Четверг");
}

}  // namespace
