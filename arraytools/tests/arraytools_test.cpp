/*
 * Drives arraytools' two forms through the fixture and checks what the results window shows, what
 * the shared mas and n hold, and which error messages were raised. Since mas and n live from one
 * click to the next, most tests chain entries and buttons and check how one click's outcome, a
 * refused count or a failed conversion included, reaches the later ones; the shown buttons only
 * append to the list boxes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Unit1.h"
#include "Unit2.h"
#include "arraytools/tests/arraytools_fixture.h"
#include "testing/form_test.h"
#include "testing/budget_left.h"

namespace {

using forms::Text;
using Texts = std::vector<Text>;

class Arraytools : public ArraytoolsFixture<forms::testing::FormTest> {
protected:
    static Texts listed() { return Form2->ListBox1->items(); }
    static Texts multiples_listed() { return Form2->ListBox2->items(); }
    static Texts sorted_listed() { return Form2->ListBox3->items(); }
    static Text sum_shown() { return Form2->Edit1->text(); }
    static Texts maximum_shown() { return {Form2->Edit2->text(), Form2->Edit3->text()}; }

    // Reads mas up to its own length, not up to n, so tests see what the array holds when a
    // refused count has left n larger or negative.
    static Texts held() {
        Texts values;
        for (std::int64_t i = 0; i < mas.length(); ++i) values.push_back(std::to_string(mas[i]));
        return values;
    }
};

TEST_F(Arraytools, ListsSumsFindsTheMaximumMultiplesAndSorts) {
    enter("3", "5 -2 7");
    list();
    sum();
    maximum();
    multiples("2");
    // The sort reorders mas itself, so the second listing appends -2 5 7 to the first; the sum is
    // 5 + 7 = 12 and -2 is the only multiple of 2.
    sort();
    list();

    EXPECT_EQ(listed(), (Texts{"5", "-2", "7", "-2", "5", "7"}));  // the second time sorted
    EXPECT_EQ(sum_shown(), "12");
    EXPECT_EQ(maximum_shown(), (Texts{"7", "1"}));
    EXPECT_EQ(multiples_listed(), (Texts{"-2"}));
    EXPECT_EQ(sorted_listed(), (Texts{"-2", "5", "7"}));
    EXPECT_EQ(error_texts(), Texts{});
}

// A listing costs 12 bytes an element besides its characters: "7 -2 123456" needs 45, in a
// list that has items as in an empty one.  A byte less, and the listing is refused whole:
// the lists keep what they showed, and the sort before its listing stands.
TEST_F(Arraytools, AListingPastTheMemoryBudgetIsRefusedWholeAndTheSortStands) {
    enter("3", "7 -2 123456");
    list();
    {
        rtl::testing::BudgetLeft left(44);
        // Under 44 bytes both listings are refused, but the sort runs before its listing, so mas
        // ends sorted while ListBox3 stays empty.
        list();
        sort();
    }
    EXPECT_EQ(error_texts(), (Texts{"Out of memory.", "Out of memory."}));
    EXPECT_EQ(listed(), (Texts{"7", "-2", "123456"}));
    EXPECT_EQ(sorted_listed(), Texts{});
    EXPECT_EQ(held(), (Texts{"-2", "7", "123456"}));
    {
        rtl::testing::BudgetLeft left(45);
        // Each listing gets its own fresh budget of 45, exactly what three elements need.
        list();
    }
    {
        rtl::testing::BudgetLeft left(45);
        sort();
    }
    EXPECT_EQ(listed(), (Texts{"7", "-2", "123456", "-2", "7", "123456"}));
    EXPECT_EQ(sorted_listed(), (Texts{"-2", "7", "123456"}));
    // Only the two earlier refusals remain.
    EXPECT_EQ(error_texts().size(), 2u);
}

TEST_F(Arraytools, MaximumCountsEveryOccurrence) {
    enter("4", "3 9 9 1");
    maximum();
    EXPECT_EQ(maximum_shown(), (Texts{"9", "2"}));
    enter("3", "-5 -2 -9");
    maximum();
    EXPECT_EQ(maximum_shown(), (Texts{"-2", "1"}));
}

TEST_F(Arraytools, ALineWithFewerWordsRepeatsItsLastWordAndExtraWordsAreIgnored) {
    // Four elements from two words: 1 2 2 2, in which 2 occurs three times.
    enter("4", "1 2");
    list();
    maximum();
    EXPECT_EQ(listed(), (Texts{"1", "2", "2", "2"}));
    EXPECT_EQ(maximum_shown(), (Texts{"2", "3"}));

    // The new entry shrinks mas to two elements; ListBox1 is not cleared, so the listing appends.
    enter("2", "4 5 6");
    list();
    EXPECT_EQ(listed(), (Texts{"1", "2", "2", "2", "4", "5"}));
}

// Elements before the empty word take their new values; the rest keep the old ones, and the
// added position is 0.
TEST_F(Arraytools, AnEmptyWordStopsTheEntryWithTheCountAlreadyTaken) {
    enter("4", "1 2 3 4");
    enter("5", "7  9");
    EXPECT_EQ(error_texts(), Texts{"'' is not a valid integer value."});
    EXPECT_EQ(n, 5);
    EXPECT_EQ(held(), (Texts{"7", "2", "3", "4", "0"}));
    // With n = 5 and five held elements the listing needs no element the array lacks.
    list();
    EXPECT_EQ(listed(), (Texts{"7", "2", "3", "4", "0"}));
}

TEST_F(Arraytools, AWordThatIsNoNumberIsNamedInTheError) {
    enter("3", "1 2y 3");
    // The entry stops at the second word; the elements after it are the zeros of the newly sized
    // array.
    EXPECT_EQ(error_texts(), Texts{"'2y' is not a valid integer value."});
    EXPECT_EQ(held(), (Texts{"1", "0", "0"}));
}

TEST_F(Arraytools, ACountThatIsNoNumberChangesNothing) {
    enter("3", "5 -2 7");
    // A count that fails to convert throws before n is set or mas resized.
    enter("", "1 2 3 4");
    enter("3 ", "1 2 3");
    EXPECT_EQ(error_texts(), (Texts{"'' is not a valid integer value.",
                                    "'3 ' is not a valid integer value."}));
    EXPECT_EQ(n, 3);
    EXPECT_EQ(held(), (Texts{"5", "-2", "7"}));
}

TEST_F(Arraytools, SumLeavesOutZeroAndNegativeElementsAndNeverWraps) {
    enter("3", "0 -4 -1");
    sum();
    EXPECT_EQ(sum_shown(), "0");
    // 2147483647 + 1 is shown as 2147483648, the negative -3 being left out.
    enter("3", "2147483647 -3 1");
    sum();
    EXPECT_EQ(sum_shown(), "2147483648");
}

TEST_F(Arraytools, EveryFruitlessSearchForMultiplesAddsOneMoreLine) {
    enter("3", "1 3 7");
    multiples("2");
    multiples("2");
    multiples("3");
    EXPECT_EQ(multiples_listed(), (Texts{"нет кратных", "нет кратных", "3"}));
}

TEST_F(Arraytools, TheMostNegativeIntegerIsAMultipleOfMinusOne) {
    enter("2", "-2147483648 5");
    multiples("-1");
    // With K = -1 every element is a multiple.
    EXPECT_EQ(multiples_listed(), (Texts{"-2147483648", "5"}));
    EXPECT_EQ(error_texts(), Texts{});
}

TEST_F(Arraytools, ADivisorThatIsZeroOrNoNumberAppendsNothing) {
    enter("2", "6 4");
    // K = 0 raises the division error at the first element, before anything is appended; the word
    // two fails to convert before ArrMultiples is called.
    multiples("0");
    multiples("two");
    EXPECT_EQ(error_texts(),
              (Texts{"Division by zero.", "'two' is not a valid integer value."}));
    EXPECT_EQ(multiples_listed(), Texts{});
}

TEST_F(Arraytools, ACountOfZeroEmptiesTheArray) {
    enter("3", "5 -2 7");
    enter("0", "5 -2 7");
    list();
    sort();
    sum();
    // With the array empty no element is divided, so K = 0 raises nothing and the search reports
    // no multiples.
    multiples("0");
    EXPECT_EQ(mas.length(), 0);
    EXPECT_EQ(listed(), Texts{});
    EXPECT_EQ(sorted_listed(), Texts{});
    EXPECT_EQ(sum_shown(), "0");
    EXPECT_EQ(multiples_listed(), Texts{"нет кратных"});
    EXPECT_EQ(error_texts(), Texts{});
}

TEST_F(Arraytools, TheMaximumOfAnEmptyArrayIsARangeErrorThatChangesNothing) {
    // ArrMax reads mas[0] whatever n is: the array is empty here, and again after the count of 0,
    // and each time the shown 4 and 2 stay.
    maximum();  // before any entry
    enter("2", "4 4");
    maximum();
    enter("0", "");
    maximum();
    EXPECT_EQ(error_texts(), (Texts{"Range check error.", "Range check error."}));
    EXPECT_EQ(maximum_shown(), (Texts{"4", "2"}));
}

// The count stands although the array refused it; every loop over it runs zero times.
TEST_F(Arraytools, ANegativeCountKeepsTheEarlierElements) {
    enter("3", "5 -2 7");
    // The count -1 is stored, then the resize raises, so mas keeps 5 -2 7.
    enter("-1", "1");
    list();
    sort();
    sum();
    maximum();
    multiples("2");
    EXPECT_EQ(error_texts(), Texts{"Range check error."});
    EXPECT_EQ(n, -1);
    EXPECT_EQ(held(), (Texts{"5", "-2", "7"}));
    EXPECT_EQ(listed(), Texts{});
    EXPECT_EQ(sorted_listed(), Texts{});
    EXPECT_EQ(sum_shown(), "0");
    // ArrMax returns mas[0] = 5 without looping, and no element is counted.
    EXPECT_EQ(maximum_shown(), (Texts{"5", "0"}));
    EXPECT_EQ(multiples_listed(), Texts{"нет кратных"});
}

// From 536870912 on the array's size in bytes no longer fits in 32 bits: the count stands in
// n, the array keeps its three elements, and no button goes past them.
TEST_F(Arraytools, NoButtonGoesBeyondTheElementsTheArrayHolds) {
    enter("3", "5 -2 7");
    enter("536870912", "1");
    // Sum, maximum and multiples each raise on mas[3] before they write a result; the listing
    // first appends the three held elements, then raises.
    sum();
    maximum();
    multiples("1");
    list();
    EXPECT_EQ(error_texts(), Texts(5, "Range check error."));
    EXPECT_EQ(held(), (Texts{"5", "-2", "7"}));
    EXPECT_EQ(sum_shown(), "");
    EXPECT_EQ(maximum_shown(), (Texts{"", ""}));
    EXPECT_EQ(multiples_listed(), Texts{});
    EXPECT_EQ(listed(), (Texts{"5", "-2", "7"}));  // the elements before the first missing one

    sort();  // the passes over the held elements run before the first missing one
    EXPECT_EQ(error_texts().size(), 6u);
    EXPECT_EQ(held(), (Texts{"-2", "5", "7"}));
    // The sort raises before its listing, so ListBox3 stays empty.
    EXPECT_EQ(sorted_listed(), Texts{});
}

TEST_F(Arraytools, LaterButtonsSeeTheSortedArrayUntilANewEntryReplacesIt) {
    enter("5", "5 1 4 1 2");
    sort();
    list();
    EXPECT_EQ(sorted_listed(), (Texts{"1", "1", "2", "4", "5"}));
    EXPECT_EQ(listed(), (Texts{"1", "1", "2", "4", "5"}));

    // A new entry overwrites the sorted array: mas becomes 9 8.
    enter("2", "9 8");
    list();
    maximum();
    EXPECT_EQ(listed(), (Texts{"1", "1", "2", "4", "5", "9", "8"}));
    EXPECT_EQ(maximum_shown(), (Texts{"9", "1"}));
}

TEST_F(Arraytools, TheResultsWindowIsHiddenUntilShownAndOnlyHidesWhenClosed) {
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_FALSE(Form2->isVisible());

    enter("2", "3 4");
    list();  // written while hidden
    click(Form1->Button3);
    process_events();
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_EQ(listed(), (Texts{"3", "4"}));

    TForm2* const shown = Form2;
    // Closing the results window only hides it: the same object stays in Form2 and the program
    // keeps running, so results written meanwhile show when it is shown again.
    Form2->close();
    process_events();
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_EQ(Form2, shown);
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_FALSE(forms::Application::instance()->terminated());

    sum();
    click(Form1->Button3);
    process_events();
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_EQ(listed(), (Texts{"3", "4"}));
    EXPECT_EQ(sum_shown(), "7");
}

TEST_F(Arraytools, FreeingAndLeavingReleasesTheArrayAndEndsTheProgram) {
    enter("3", "5 -2 7");
    click(Form1->Button8);
    // The array is released but n keeps its count of 3.
    EXPECT_EQ(mas.length(), 0);
    EXPECT_EQ(n, 3);
    EXPECT_TRUE(forms::Application::instance()->terminated());
}

TEST_F(Arraytools, Picture) {
    enter("3", "5 -2 7");
    type_into(Form1->Edit3, "2");
    // Every result is filled in before the pictures are taken.
    for (auto* button : {Form1->Button2, Form1->Button4, Form1->Button5, Form1->Button6,
                         Form1->Button7})
        click(button);
    const QImage form1 = save_picture(Form1, "arraytools-Form1");
    const QImage form2 = save_picture(Form2, "arraytools-Form2");
    EXPECT_EQ(form1.size(), QSize(382, 272));
    EXPECT_EQ(form2.size(), QSize(412, 246));
}

TEST_F(Arraytools, KeyboardWalksTheTabOrderAndInputsAreNamedByTheirLabels) {
    const auto f = Form1;
    // Form1's walk follows the tab indices 0 to 10 of its constructor; Form2's follows 0 to 5,
    // ListBox1 first.
    EXPECT_EQ(tab_walk(f->Edit1),
              (std::vector<QWidget*>{f->Edit2, f->Button1, f->Button2, f->Button3, f->Button4,
                                     f->Button5, f->Edit3, f->Button6, f->Button7, f->Button8,
                                     f->Edit1}));
    EXPECT_EQ(accessible_names({f->Edit1, f->Edit2, f->Edit3}),
              (std::vector<std::string>{"n=", "Массив->", "K="}));

    const auto g = Form2;
    g->show_form();
    process_events();
    EXPECT_EQ(tab_walk(g->ListBox1), (std::vector<QWidget*>{g->Edit1, g->Edit2, g->Edit3,
                                                           g->ListBox2, g->ListBox3, g->ListBox1}));
    EXPECT_EQ(accessible_names({g->ListBox1, g->Edit1, g->Edit2, g->Edit3, g->ListBox2, g->ListBox3}),
              (std::vector<std::string>{"Введенный массив", "Сумма=", "max=", "встречается",
                                        "Массив  кратных элементов", "Массив по возрастанию"}));
}

}  // namespace
