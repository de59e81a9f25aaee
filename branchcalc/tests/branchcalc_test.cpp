#include <gtest/gtest.h>

#include "Unit1.h"
#include "branchcalc/tests/branchcalc_fixture.h"
#include "testing/form_test.h"
#include "rtl/convert.h"

namespace {

using forms::Text;
using Results = std::pair<Text, Text>;  // the captions of Label3 and Label4

// The form as the program starts it.  Each case runs once with "." and once with "," as the
// regional separator; its texts are written with ".", which stands for the separator.
class Branchcalc : public BranchcalcFixture<forms::testing::FormTest> {
protected:
    void SetUp() override {
        saved_separator_ = rtl::decimal_separator();
        BranchcalcFixture::SetUp();
    }
    void TearDown() override {
        rtl::set_decimal_separator(saved_separator_);
        BranchcalcFixture::TearDown();
    }

    static Text with(char separator, Text text) {
        for (char& c : text)
            if (c == '.') c = separator;
        return text;
    }

    Results results() const {
        return {Form1->Label3->caption(), Form1->Label4->caption()};
    }

private:
    Text saved_separator_;
};

constexpr char kSeparators[] = {'.', ','};

TEST_F(Branchcalc, StartsWithEmptyBoxAndBareNames) {
    EXPECT_EQ(Form1->Label1->caption(), "Разветвляющийся вычислительный процесс");
    EXPECT_EQ(Form1->Label2->caption(), "x=");
    EXPECT_EQ(results(), (Results{"a=", "y="}));
    EXPECT_EQ(Form1->Edit1->text(), "");
}

TEST_F(Branchcalc, ChoosesTheBranchAndShowsAAndY) {
    const struct {
        const char* x;
        const char* a;
        const char* y;
    } cases[] = {
        {"4", "13", "26"},  // 4 belongs to the first branch
        {"4.5", "3", "6"},
        {"5", "3", "6"},    // 5 to the middle one
        {"8", "3", "6"},
        {"6", "2.64575131106459", "5.29150262212918"},
        {"0", "5", "10"},
        {"-2.5", "0", "0"},
        {"-3", "-1", "-2"},
        {"  4  ", "13", "26"},  // blanks around
        {"2e", "9", "18"},
        // Above 4 and 5 as typed, equal to them once stored as a double.
        {"4.0000000000000001", "13", "26"},
        {"5.0000000000000001", "3", "6"},
        {"1E-400", "5", "10"},  // too small for a double: zero
        // a = 10.00006103515625 ends in a tie at the sixteenth digit, which goes up;
        // so do a = -562949953421312.5 and y = -1125899906842625.
        {"2.500030517578125", "10.0000610351563", "20.0001220703125"},
        {"-281474976710658.75", "-562949953421313", "-1.12589990684263E15"},
        {"-4E307", "-8E307", "-1.6E308"},
    };
    for (char separator : kSeparators) {
        rtl::set_decimal_separator(Text(1, separator));
        for (const auto& c : cases) {
            compute(with(separator, c.x));
            EXPECT_EQ(results(), (Results{with(separator, Text("a=") + c.a),
                                          with(separator, Text("y=") + c.y)}))
                << "x=" << with(separator, c.x);
        }
    }
    EXPECT_EQ(error_texts(), std::vector<Text>{});
    EXPECT_EQ(Form1->Label2->caption(), "x=");
}

// Each failure shows its box before either label changes: both keep the last result.
TEST_F(Branchcalc, FailuresLeaveTheLastResult) {
    const struct {
        const char* x;
        const char* box;
    } cases[] = {
        {"", "'' is not a valid floating point value."},
        {" ", "' ' is not a valid floating point value."},
        {"x", "'x' is not a valid floating point value."},
        {"1 000", "'1 000' is not a valid floating point value."},
        {"1E5000", "'1E5000' is not a valid floating point value."},  // beyond extended
        {"1E400", "Floating point overflow."},                        // beyond a double
        {"-5E307", "Floating point overflow."},   // a fits in a double, y does not
        {"-1E308", "Floating point overflow."},   // a does not fit
    };
    for (char separator : kSeparators) {
        rtl::set_decimal_separator(Text(1, separator));
        compute("6");
        for (const auto& c : cases) {
            const std::size_t shown = error_boxes().size();
            compute(c.x);
            ASSERT_EQ(error_boxes().size(), shown + 1) << "x='" << c.x << "'";
            EXPECT_EQ(error_texts().back(), c.box);
            EXPECT_EQ(results(), (Results{with(separator, "a=2.64575131106459"),
                                          with(separator, "y=5.29150262212918")}))
                << "x='" << c.x << "'";
            EXPECT_EQ(Form1->Edit1->text(), c.x);
        }
    }
}

TEST_F(Branchcalc, TakesOnlyTheCurrentSeparator) {
    compute("2,5");
    rtl::set_decimal_separator(",");
    compute("2.5");
    EXPECT_EQ(error_texts(), (std::vector<Text>{"'2,5' is not a valid floating point value.",
                                                "'2.5' is not a valid floating point value."}));
    EXPECT_EQ(results(), (Results{"a=", "y="}));
}

TEST_F(Branchcalc, ExitEndsTheProgram) {
    click(Form1->Button2);
    EXPECT_TRUE(forms::Application::instance()->terminated());
    EXPECT_FALSE(Form1->isVisible());
}

TEST_F(Branchcalc, Picture) {
    const QImage picture = save_picture(Form1, "branchcalc-Form1");
    EXPECT_EQ(picture.size(), QSize(323, 148));
}

TEST_F(Branchcalc, KeyboardWalksTheTabOrderAndTheInputIsNamedByItsLabel) {
    const auto f = Form1;
    EXPECT_EQ(tab_walk(f->Edit1), (std::vector<QWidget*>{f->Button1, f->Button2, f->Edit1}));
    EXPECT_EQ(accessible_names({f->Edit1}), std::vector<std::string>{"x="});
}

}  // namespace
