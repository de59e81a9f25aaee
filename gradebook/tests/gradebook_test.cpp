/*
 * Checks the gradebook in two ways. average is tested alone, against sums beyond the Integer
 * range. The form is tested through the fixture's enter and report steps, comparing the memo
 * lines, the boxes, nom and gruppa after each step. Each form test starts from an empty table, nom
 * as at program start and "." as separator, so positions and expected lines follow directly from
 * the test's own entries.
 */
#include "Unit1.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "testing/form_test.h"
#include "gradebook/tests/gradebook_fixture.h"
#include "rtl/convert.h"

namespace {

using Lines = std::vector<Text>;

// ---- the average without a window ---------------------------------------------------------

struct AverageCase {
    Integer fizik, matem, prog;
    Real expected;
};

// average needs no form, so this test runs without the fixture.
TEST(GradebookAverage, IsTheFullSumOverThree) {
    // Three INT_MIN sum to -6442450944, whose third is INT_MIN again; a 32-bit sum would have
    // wrapped.
    const AverageCase cases[] = {
        {5, 4, 3, 4},
        {5, 4, 4, 13.0 / 3},
        {0, 0, 1, 1.0 / 3},
        {-1, 0, 0, -1.0 / 3},
        // sums beyond the Integer range are not wrapped
        {1000000000, 1000000000, 1000000000, 1000000000},
        {INT_MAX, INT_MAX, 1, 1431655765},
        {INT_MIN, INT_MIN, INT_MIN, INT_MIN},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
    };
    for (const AverageCase& c : cases) {
        TStudent student;
        student.fizik = c.fizik;
        student.matem = c.matem;
        student.prog = c.prog;
        EXPECT_EQ(average(student), c.expected) << c.fizik << " " << c.matem << " " << c.prog;
    }
}

// ---- the form -------------------------------------------------------------------------------

class Gradebook : public GradebookFixture<forms::testing::FormTest> {
protected:
    static Lines memo() { return Form1->Memo1->lines(); }

    // Returns the five input boxes in entry order, for comparison with expected texts.
    static Lines boxes() {
        return {Form1->Edit1->text(), Form1->ComboBox1->text(), Form1->Edit2->text(),
                Form1->Edit3->text(), Form1->Edit4->text()};
    }

    static bool edit1_has_focus() { return QApplication::focusWidget() == Form1->Edit1; }
};

TEST_F(Gradebook, StartsEmptyWithTheFocusOnTheName) {
    EXPECT_TRUE(edit1_has_focus());
    EXPECT_EQ(boxes(), (Lines{"", "", "", "", ""}));
    EXPECT_EQ(Form1->ComboBox1->count(), 3);
    EXPECT_EQ(Form1->ComboBox1->itemText(2).toStdString(), "КИБ");
    EXPECT_TRUE(memo().empty());
    EXPECT_FALSE(Form1->RadioButton1->checked() || Form1->RadioButton2->checked() ||
                 Form1->RadioButton3->checked());
    EXPECT_TRUE(Form1->Button1->isEnabled());
}

TEST_F(Gradebook, WholeSessionOfThreeEntriesAndEveryReport) {
    enter("Иванов", "РТС", "5", "4", "3");
    EXPECT_EQ(boxes(), (Lines{"", "", "", "", ""}));
    EXPECT_TRUE(edit1_has_focus());
    EXPECT_EQ(nom, 2);

    // Clearing the memo between entries does not move the next position.
    click(Form1->Button2);
    EXPECT_TRUE(memo().empty());

    // A chosen item counts as the text.
    type_into(Form1->Edit1, "Петров");
    Form1->ComboBox1->setCurrentIndex(1);
    type_into(Form1->Edit2, "3");
    type_into(Form1->Edit3, "3");
    type_into(Form1->Edit4, "5");
    click(Form1->Button1);
    enter("Сидоров", "КИБ", "5", "5", "4");

    // Only the second and third echoes remain, because the memo was cleared after the first.
    EXPECT_EQ(memo(), (Lines{"Петров ВМС 3  3 5", "Сидоров КИБ 5  5 4"}));
    EXPECT_EQ(nom, 4);
    EXPECT_FALSE(Form1->Button1->isEnabled());
    // With the table full the boxes are not cleared, and Иванов still holds position 1.
    EXPECT_EQ(boxes(), (Lines{"Сидоров", "КИБ", "5", "5", "4"}));
    EXPECT_EQ(gruppa[1].fio, "Иванов");

    click(Form1->Button2);
    report(Form1->RadioButton1);
    report(Form1->RadioButton2);
    report(Form1->RadioButton3);
    // Averages 4, 11/3 and 14/3 print with 15 significant digits. Only the sort's first comparison
    // exchanges, putting Петров before Иванов, and only Петров's third mark is 5.
    EXPECT_EQ(memo(), (Lines{
                          "Ср. балл каждого",
                          "Иванов 4",
                          "Петров 3.66666666666667",
                          "Сидоров 4.66666666666667",
                          "сорт. по ср.баллу",
                          "Петров 3 3 5 3.66666666666667",
                          "Иванов 5 4 3 4",
                          "Сидоров 5 5 4 4.66666666666667",
                          "На \"5\"",
                          "Петров",
                      }));
    EXPECT_EQ(nom, 4);
    EXPECT_TRUE(error_boxes().empty());

    click(Form1->Button4);
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_TRUE(forms::Application::instance()->terminated());
}

// A mark that fails to parse shows one error box, titled with the application's title, and leaves
// the entry half stored.
TEST_F(Gradebook, FailedMarkKeepsThePositionAndTheRetryFillsIt) {
    enter("Иванов", "РТС", "5", "4x", "3");

    ASSERT_EQ(error_boxes().size(), 1u);
    EXPECT_EQ(error_boxes()[0].text, "'4x' is not a valid integer value.");
    EXPECT_EQ(error_boxes()[0].title, forms::Application::instance()->title());
    // What the entry stored before the failing mark stays stored.
    EXPECT_EQ(gruppa[1].fio, "Иванов");
    EXPECT_EQ(gruppa[1].fak, "РТС");
    EXPECT_EQ(gruppa[1].fizik, 5);
    // matem keeps its initial 0, because its assignment is the one that failed.
    EXPECT_EQ(gruppa[1].matem, 0);
    EXPECT_TRUE(memo().empty());
    EXPECT_EQ(nom, 1);
    EXPECT_EQ(boxes(), (Lines{"Иванов", "РТС", "5", "4x", "3"}));

    // The retry corrects matem but empties prog, so it fails one mark later and stores matem this
    // time.
    type_into(Form1->Edit3, "4");
    type_into(Form1->Edit4, "");
    click(Form1->Button1);
    ASSERT_EQ(error_boxes().size(), 2u);
    // An empty box is not an integer either.
    EXPECT_EQ(error_boxes()[1].text, "'' is not a valid integer value.");
    EXPECT_EQ(gruppa[1].matem, 4);

    type_into(Form1->Edit4, "3");
    click(Form1->Button1);
    EXPECT_EQ(memo(), (Lines{"Иванов РТС 5  4 3"}));
    EXPECT_EQ(nom, 2);
    EXPECT_EQ(gruppa[2].fio, "");
}

// Marks have no range: any Integer is stored and echoed as typed.
TEST_F(Gradebook, EchoCutsNameAndFacultyOnly) {
    struct Case {
        const char *fio, *fak, *fizik, *matem, *prog, *echo;
    };
    // Each case fills the next position, 1 to 3. "$10" is read as 16 and "+2" as 2, and the
    // faculty is cut to three characters just as the name is cut to ten.
    const Case cases[] = {
        {"Константинов", "РТСК", "5", "4", "3", "Константин РТС 5  4 3"},
        {"Ab", "", "0", "-7", "2147483647", "Ab  0  -7 2147483647"},
        {"", "Радиотехника", "$10", "+2", "-2147483648", " Рад 16  2 -2147483648"},
    };
    for (const Case& c : cases) {
        click(Form1->Button2);
        enter(c.fio, c.fak, c.fizik, c.matem, c.prog);
        EXPECT_EQ(memo(), Lines{c.echo}) << c.fio;
    }
    // After the loop, positions 1 and 3 hold the first and third cases, cut as echoed.
    EXPECT_EQ(gruppa[1].fio, "Константин");
    EXPECT_EQ(gruppa[3].fak, "Рад");
}

TEST_F(Gradebook, ReportsBeforeAnyEntryListEmptyRecords) {
    click(Form1->Button3);  // no report chosen
    EXPECT_TRUE(memo().empty());

    // Sorting empty records prints blank names with zero marks and averages, and none of them has
    // a third mark of 5.
    report(Form1->RadioButton2);
    report(Form1->RadioButton1);
    report(Form1->RadioButton3);
    EXPECT_EQ(memo(), (Lines{"сорт. по ср.баллу", " 0 0 0 0", " 0 0 0 0", " 0 0 0 0",
                             "Ср. балл каждого", " 0", " 0", " 0", "На \"5\""}));
    EXPECT_EQ(nom, 1);
}

TEST_F(Gradebook, SortKeepsEqualAveragesInTheirOrder) {
    enter("Первый", "РТС", "5", "4", "3");
    enter("Второй", "ВМС", "3", "3", "3");
    enter("Третий", "КИБ", "4", "4", "4");
    click(Form1->Button2);

    // Before any average every srball is 0: nothing moves.
    report(Form1->RadioButton2);
    EXPECT_EQ(memo(), (Lines{"сорт. по ср.баллу", "Первый 5 4 3 0", "Второй 3 3 3 0",
                             "Третий 4 4 4 0"}));

    click(Form1->Button2);
    report(Form1->RadioButton1);
    report(Form1->RadioButton2);
    report(Form1->RadioButton2);  // stays sorted
    // With averages 4, 3, 4 only the first comparison exchanges. The equal 4s at positions 2 and 3
    // keep their order, so a second sort changes nothing.
    EXPECT_EQ(memo(), (Lines{"Ср. балл каждого", "Первый 4", "Второй 3", "Третий 4",
                             "сорт. по ср.баллу", "Второй 3 3 3 3", "Первый 5 4 3 4",
                             "Третий 4 4 4 4", "сорт. по ср.баллу", "Второй 3 3 3 3",
                             "Первый 5 4 3 4", "Третий 4 4 4 4"}));
    EXPECT_EQ(gruppa[1].fak, "ВМС");  // whole records move
    EXPECT_EQ(gruppa[2].fak, "РТС");
}

TEST_F(Gradebook, SortFromDescendingOrderNeedsAllThreeComparisons) {
    enter("В", "", "5", "5", "5");
    enter("Б", "", "4", "4", "4");
    enter("А", "", "3", "3", "3");
    click(Form1->Button2);
    report(Form1->RadioButton1);
    click(Form1->Button2);
    // From averages 5, 4, 3 every one of the three comparisons exchanges, as the ascending result
    // shows.
    report(Form1->RadioButton2);
    EXPECT_EQ(memo(), (Lines{"сорт. по ср.баллу", "А 3 3 3 3", "Б 4 4 4 4", "В 5 5 5 5"}));
}

TEST_F(Gradebook, EntriesAfterASortGoToPositionNom) {
    enter("Первый", "РТС", "5", "4", "3");
    report(Form1->RadioButton1);
    click(Form1->Button2);
    report(Form1->RadioButton2);
    // Averages 4, 0, 0 are pushed down: (1,2) and (2,3) both exchange, and the last (1,2) compares
    // 0 with 0. That leaves Первый at position 3 while nom stays 2.
    EXPECT_EQ(memo(), (Lines{"сорт. по ср.баллу", " 0 0 0 0", " 0 0 0 0", "Первый 5 4 3 4"}));
    EXPECT_EQ(nom, 2);

    enter("Второй", "ВМС", "2", "2", "5");
    EXPECT_EQ(gruppa[2].fio, "Второй");
    enter("Третий", "КИБ", "3", "3", "5");  // replaces the record the sort moved here
    EXPECT_FALSE(Form1->Button1->isEnabled());

    click(Form1->Button2);
    // An entry leaves srball alone: position 3 keeps the average of the record that the
    // sort moved there until the next average report.
    report(Form1->RadioButton2);
    report(Form1->RadioButton3);
    // srball 0, 0, 4 is already ascending, so the sort leaves Третий last with the 4 it inherited.
    EXPECT_EQ(memo(), (Lines{"сорт. по ср.баллу", " 0 0 0 0", "Второй 2 2 5 0",
                             "Третий 3 3 5 4", "На \"5\"", "Второй", "Третий"}));
}

TEST_F(Gradebook, FivesGoByTheThirdMarkAndShowTheWholeName) {
    // The name has exactly ten letters, so nothing is cut from it.
    enter("Десятьбукв", "РТС", "3", "3", "5");
    enter("Другой", "ВМС", "5", "5", "4");
    enter("Третий", "КИБ", "2", "2", "5");
    click(Form1->Button2);
    report(Form1->RadioButton3);
    EXPECT_EQ(memo(), (Lines{"На \"5\"", "Десятьбукв", "Третий"}));
}

TEST_F(Gradebook, AverageUsesTheRegionalSeparator) {
    // Each round resets the table and nom itself, since the fixture does so only once per test.
    // 13/3 then prints with whichever separator is in force.
    for (const char* separator : {",", "."}) {
        rtl::set_decimal_separator(separator);
        gruppa = {};
        nom = kNomAsStarted;
        click(Form1->Button2);
        enter("Иванов", "РТС", "5", "4", "4");
        report(Form1->RadioButton1);
        report(Form1->RadioButton2);
        const Text fraction = Text("4") + separator + "33333333333333";
        EXPECT_EQ(memo(), (Lines{"Иванов РТС 5  4 4", "Ср. балл каждого", "Иванов " + fraction,
                                 " 0", " 0", "сорт. по ср.баллу", " 0 0 0 0", " 0 0 0 0",
                                 "Иванов 5 4 4 " + fraction}));
    }
}

TEST_F(Gradebook, LargeMarksAverageWithoutWrapAround) {
    enter("Большой", "", "1000000000", "1000000000", "1000000000");
    // Two INT_MIN and one INT_MIN + 1 sum to -6442450943. Its third, -2147483647.666..., shows
    // with 15 significant digits as -2147483647.66667.
    enter("Малый", "", "-2147483648", "-2147483648", "-2147483647");
    click(Form1->Button2);
    report(Form1->RadioButton1);
    EXPECT_EQ(memo(), (Lines{"Ср. балл каждого", "Большой 1000000000",
                             "Малый -2147483647.66667", " 0"}));
}

TEST_F(Gradebook, PictureOfTheForm) {
    const QImage picture = save_picture(Form1, "gradebook-Form1");
    EXPECT_EQ(picture.width(), 696);
    EXPECT_EQ(picture.height(), 480);
}

TEST_F(Gradebook, KeyboardWalksTheTabOrderAndInputsAreNamedByTheirLabels) {
    const auto f = Form1;
    // The three radio buttons are one tab stop.
    EXPECT_EQ(tab_walk(f->Edit1),
              (std::vector<QWidget*>{f->ComboBox1, f->Edit2, f->Edit3, f->Edit4, f->Memo1,
                                     f->Button1, f->Button2, f->Button3, f->Button4,
                                     f->RadioButton1, f->Edit1}));
    // The memo's nearest label above describes the edit box in between.
    EXPECT_EQ(accessible_names({f->Edit1, f->ComboBox1, f->Edit2, f->Edit3, f->Edit4, f->Memo1}),
              (std::vector<std::string>{"fio->", "fak->", "fizik->", "matem->", "prog->", ""}));
}

TEST_F(Gradebook, ArrowKeysChooseAmongTheRadioButtons) {
    click(Form1->RadioButton1);
    Form1->RadioButton1->setFocus(Qt::TabFocusReason);
    // Down moves both the check and the focus to the next radio button, and the tab walk from
    // Button4 then lands on the checked one.
    press(Qt::Key_Down);
    EXPECT_TRUE(Form1->RadioButton2->checked());
    EXPECT_EQ(focused_control(), Form1->RadioButton2);
    EXPECT_EQ(tab_walk(Form1->Button4).front(), Form1->RadioButton2);
}

}  // namespace
