/*
 * Drives arraypeak's form through its fixture and checks the two result captions together with the
 * error boxes the clicks raised. Each test creates the form anew, but all calls within one test
 * share it, so a test that expects captions to stay first sets them with a good calculation.
 */
#include "Unit1.h"

#include <string>
#include <vector>

#include "arraypeak/tests/arraypeak_fixture.h"
#include "testing/form_test.h"

namespace {

class Arraypeak : public ArraypeakFixture<forms::testing::FormTest> {
protected:
    static std::vector<std::string> results() {
        // Both result captions in the order max, indexmax, so one comparison checks them together.
        return {Form1->Label4->caption(), Form1->Label5->caption()};
    }
};

TEST_F(Arraypeak, StartsEmptyWithTheCaptionsOfTheForm) {
    EXPECT_EQ(Form1->windowTitle().toStdString(), "Form1");
    EXPECT_EQ(Form1->Label1->caption(), "Максимальный элемент массива и его индекс");
    EXPECT_EQ(results(), (std::vector<std::string>{"max=", "indexmax="}));
    EXPECT_EQ(Form1->Edit1->text(), "");
    EXPECT_EQ(Form1->Edit2->text(), "");
}

TEST_F(Arraypeak, TabRunsFromTheCountOverTheButtonsToTheLineAndInputsAreNamed) {
    const auto f = Form1;
    // The walk follows the tab indices the constructor gives: Edit1 0, Button1 1, Button2 2, Edit2
    // 3, then back to Edit1; each edit is expected to carry the text of the label before it as its
    // name.
    EXPECT_EQ(tab_walk(f->Edit1),
              (std::vector<QWidget*>{f->Button1, f->Button2, f->Edit2, f->Edit1}));
    EXPECT_EQ(accessible_names({f->Edit1, f->Edit2}), (std::vector<std::string>{"n=", "Массив"}));
}

TEST_F(Arraypeak, ReportsTheFirstLargestElementAndItsPosition) {
    struct Case {
        std::string n, line, max, indexmax;
    };
    // The cases run in turn on the same form, each compute overwriting both captions; in the last
    // one no word past the twentieth is read, and the first zero wins the tie.
    const Case cases[] = {
        {"5", "3 9 2 9 1", "max=9", "indexmax=2"},  // the first of the two equal 9s
        {"3", "-4 -2 -7", "max=-2", "indexmax=2"},  // the search starts from element 1, not 0
        {"4", "5 1", "max=5", "indexmax=1"},        // 5 1 1 1: the last word fills the rest
        {"4", "1 5", "max=5", "indexmax=2"},        // 1 5 5 5: the first 5 wins
        {"3", "1 2 3 4 5", "max=3", "indexmax=3"},  // words beyond n are not read
        {"1", "-2147483648", "max=-2147483648", "indexmax=1"},
        {"2", "7 $7FFFFFFF", "max=2147483647", "indexmax=2"},
        {"20", "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20", "max=20", "indexmax=20"},
        {"20", "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 -1 5", "max=0", "indexmax=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n + ": " + c.line);
        compute(c.n, c.line);
        EXPECT_EQ(results(), (std::vector<std::string>{c.max, c.indexmax}));
    }
    EXPECT_TRUE(error_boxes().empty());
}

TEST_F(Arraypeak, AnEmptyArrayReportsZeroAtPositionOne) {
    // A non-empty result comes first, so the zero result below cannot be the captions as they
    // started: with n = 0 no word is read and the zeroed elements[0] is reported at position 1.
    compute("2", "-3 -3");
    compute("0", "5 6 7");
    EXPECT_EQ(results(), (std::vector<std::string>{"max=0", "indexmax=1"}));
    EXPECT_TRUE(error_boxes().empty());
}

TEST_F(Arraypeak, RefusesACountTheArrayCannotHoldAndChangesNothing) {
    compute("3", "4 6 5");
    // 257 and 256 are refused as typed, not narrowed to 1 and 0.
    const std::string counts[] = {"21", "257", "256", "-1", "2147483647", "-2147483648"};
    for (const std::string& n : counts) {
        SCOPED_TRACE(n);
        // A line of nines, so a count let through would show max=9 instead of the earlier result.
        compute(n, "9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9");
        EXPECT_EQ(results(), (std::vector<std::string>{"max=6", "indexmax=2"}));
    }
    // One range error per refused count, raised before any word is read.
    EXPECT_EQ(error_texts(), std::vector<std::string>(std::size(counts), "Range check error."));
}

TEST_F(Arraypeak, AConversionFailureLeavesTheLabels) {
    compute("3", "4 6 5");
    compute("3", "8  9");  // two blanks: word 2 is empty
    compute("3", " 8 9");  // a leading blank: word 1 is empty
    compute("2", "8 9,5");
    compute("2", "");
    compute("", "8 9");
    compute("2 ", "8 9");
    // Each of the six failed clicks raised one error and left the captions of the first, good
    // calculation.
    EXPECT_EQ(results(), (std::vector<std::string>{"max=6", "indexmax=2"}));
    EXPECT_EQ(error_texts(), (std::vector<std::string>{
                               "'' is not a valid integer value.",
                               "'' is not a valid integer value.",
                               "'9,5' is not a valid integer value.",
                               "'' is not a valid integer value.",
                               "'' is not a valid integer value.",
                               "'2 ' is not a valid integer value."}));
}

TEST_F(Arraypeak, ExitEndsTheProgram) {
    click(Form1->Button2);
    EXPECT_TRUE(forms::Application::instance()->terminated());
}

TEST_F(Arraypeak, Picture) {
    const QImage picture = save_picture(Form1, "arraypeak-Form1");
    EXPECT_EQ(picture.size(), QSize(339, 171));
}

}  // namespace
