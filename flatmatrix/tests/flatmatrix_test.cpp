#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "UnitPP.h"
#include "Unit1.h"
#include "flatmatrix/tests/flatmatrix_fixture.h"
#include "testing/form_test.h"

namespace {

using forms::Text;

class Flatmatrix : public FlatmatrixFixture<forms::testing::FormTest> {
protected:
    Text cell(int col, int row) const { return Form1->StringGrid1->cell(col, row); }
    Text row_of_grid(int row, int cols) const {
        Text cells;
        for (int c = 1; c <= cols; ++c) cells += (c > 1 ? " " : "") + cell(c, row);
        return cells;
    }
    std::vector<Text> results() const {
        return {Form1->Label9->caption(), Form1->Label10->caption(), Form1->Label11->caption(),
                Form1->Label12->caption()};
    }
};

using Texts = std::vector<Text>;

TEST_F(Flatmatrix, StoresShowsAndFlattensTheMatrix) {
    enter("2", "3", "1 2 3 4 5 6");
    show();
    compute();

    EXPECT_EQ(row_of_grid(1, 3), "1 2 3");
    EXPECT_EQ(row_of_grid(2, 3), "4 5 6");
    EXPECT_EQ(row_of_grid(0, 10), "1 2 3 4 5 6 7 8 9 10");
    for (int r = 1; r <= 10; ++r) EXPECT_EQ(cell(0, r), std::to_string(r));
    EXPECT_EQ(cell(0, 0), "");
    EXPECT_EQ(cell(4, 1), "");

    EXPECT_EQ(Form1->Edit4->text(), " 1 2 3 4 5 6");
    EXPECT_EQ(results(), (Texts{"Максимальный элемент вектора=6", "Его номер=5",
                                "Минимальный элемент вектора=1", "Его номер=0"}));
    EXPECT_EQ(Form1->Edit5->text(), " 2 3 4 5");
    EXPECT_TRUE(error_boxes().empty());
    EXPECT_TRUE(UnitPP::Matrix.empty());  // released; the counts stay
    EXPECT_EQ(UnitPP::m, 2);
    EXPECT_EQ(UnitPP::n, 3);
}

TEST_F(Flatmatrix, ReportsTheFirstExtremesAndWhatLiesBetweenThem) {
    const struct {
        const char* line;
        int largest, imax, smallest, imin;
        const char* between;
    } cases[] = {
        {"9 1 5 3 0 7", 9, 0, 0, 4, " 1 5 3"},  // maximum first
        {"5 0 4 6 9 2", 9, 4, 0, 1, " 4 6"},    // minimum first
        {"3 7 7 1 1 5", 7, 1, 1, 3, " 7"},      // ties: the first occurrences
        {"5 9 1", 9, 1, 1, 2, ""},              // adjacent extremes
        {"4 4 4", 4, 0, 4, 0, ""},              // all equal
        {"-8", -8, 0, -8, 0, ""},               // a single element
    };
    for (const auto& c : cases) {
        const std::string count = std::to_string(std::count(c.line, c.line + strlen(c.line), ' ') + 1);
        Form1->Edit5->clear_text();
        enter("1", count.c_str(), c.line);
        compute();
        EXPECT_EQ(results(),
                  (Texts{"Максимальный элемент вектора=" + std::to_string(c.largest),
                         "Его номер=" + std::to_string(c.imax),
                         "Минимальный элемент вектора=" + std::to_string(c.smallest),
                         "Его номер=" + std::to_string(c.imin)}))
            << c.line;
        EXPECT_EQ(Form1->Edit5->text(), c.between) << c.line;
    }
}

TEST_F(Flatmatrix, EveryComputationAppendsTheWholeVectorAgain) {
    enter("2", "3", "1 2 3 4 5 6");
    compute();
    click(Form1->Button1);
    compute();
    EXPECT_EQ(Form1->Edit4->text(), " 1 2 3 4 5 6 1 2 3 4 5 6");
    EXPECT_EQ(Form1->Edit5->text(), " 2 3 4 5 2 3 4 5");
}

TEST_F(Flatmatrix, ALineWithFewerWordsRepeatsItsLastNumber) {
    enter("2", "2", "1 2");
    show();
    EXPECT_EQ(row_of_grid(1, 2), "1 2");
    EXPECT_EQ(row_of_grid(2, 2), "2 2");
}

TEST_F(Flatmatrix, TheGridKeepsCellsThatAClickDoesNotWrite) {
    enter("3", "3", "1 2 3 4 5 6 7 8 9");
    show();
    enter("2", "2", "0 0 0 0");
    show();
    EXPECT_EQ(row_of_grid(1, 3), "0 0 3");
    EXPECT_EQ(row_of_grid(2, 3), "0 0 6");
    EXPECT_EQ(row_of_grid(3, 3), "7 8 9");
}

TEST_F(Flatmatrix, ALargerMatrixIsComputedWholeButShownInTenRows) {
    Text line;
    for (int k = 1; k <= 36; ++k) line += (k > 1 ? " " : "") + std::to_string(k);
    enter("12", "3", line.c_str());
    show();
    EXPECT_EQ(row_of_grid(10, 3), "28 29 30");
    compute();
    EXPECT_EQ(Form1->Edit4->text(), " " + line);
    EXPECT_EQ(results()[0], "Максимальный элемент вектора=36");
    EXPECT_EQ(results()[1], "Его номер=35");
}

TEST_F(Flatmatrix, AFailedEntryKeepsWhatItChangedBeforeTheFailure) {
    enter("2", "2", "9 9 9 9");

    enter("x", "3", "1 2 3");  // the row count fails: nothing changes
    EXPECT_EQ(UnitPP::m, 2);
    EXPECT_EQ(UnitPP::n, 2);

    enter("3", "", "1 2 3");  // the column count fails: m is already new
    EXPECT_EQ(UnitPP::m, 3);
    EXPECT_EQ(UnitPP::n, 2);
    EXPECT_EQ(UnitPP::Matrix.length(), 2);

    enter("2", "2", "1  2 3");  // the second word is empty: only (0, 0) is new
    EXPECT_EQ(UnitPP::Matrix[0][0], 1);
    EXPECT_EQ(UnitPP::Matrix[0][1], 9);
    EXPECT_EQ(UnitPP::Matrix[1][1], 9);

    EXPECT_EQ(error_texts(), (Texts{"'x' is not a valid integer value.",
                                    "'' is not a valid integer value.",
                                    "'' is not a valid integer value."}));
}

TEST_F(Flatmatrix, NegativeCountsAreRangeErrors) {
    enter("2", "2", "1 2 3 4");
    enter("-1", "2", "1 2");  // fails sizing the rows: the matrix is unchanged
    EXPECT_EQ(UnitPP::m, -1);
    EXPECT_EQ(UnitPP::Matrix.length(), 2);

    enter("3", "-2", "1 2");  // fails sizing the first row: three rows, lengths unchanged
    EXPECT_EQ(UnitPP::n, -2);
    ASSERT_EQ(UnitPP::Matrix.length(), 3);
    EXPECT_EQ(UnitPP::Matrix[0].length(), 2);
    EXPECT_EQ(UnitPP::Matrix[2].length(), 0);

    compute();  // 3 x -2 elements: refused before anything changes
    EXPECT_EQ(Form1->Edit4->text(), "");
    EXPECT_EQ(error_texts(), (Texts{"Range check error.", "Range check error.",
                                    "Range check error."}));
}

TEST_F(Flatmatrix, NothingReadsElementsTheMatrixDoesNotHold) {
    enter("2", "2", "1 2 3 4");
    compute();  // releases the matrix
    const Texts before = results();
    const Text vector = Form1->Edit4->text();

    show();     // headers first, then the first missing element
    compute();  // the first missing element: nothing appended
    EXPECT_EQ(cell(1, 0), "1");
    EXPECT_EQ(Form1->Edit4->text(), vector);
    EXPECT_EQ(results(), before);
    EXPECT_EQ(error_texts(), (Texts{"Range check error.", "Range check error."}));
}

TEST_F(Flatmatrix, AnEntryThatStoppedEarlyShowsOnlyTheRowsItSized) {
    enter("1", "2", "5 6");
    enter("2", "x", "");  // m is 2, the matrix still has one row
    show();
    EXPECT_EQ(row_of_grid(1, 2), "5 6");
    EXPECT_EQ(error_texts().back(), "Range check error.");
}

TEST_F(Flatmatrix, AnEmptyVectorIsRefusedBeforeAnythingChanges) {
    compute();  // before the first entry
    enter("0", "5", "");
    compute();
    EXPECT_EQ(Form1->Edit4->text(), "");
    EXPECT_EQ(results()[0], "Максимальный элемент вектора=");
    EXPECT_EQ(error_texts(), (Texts{"Range check error.", "Range check error."}));
}

TEST_F(Flatmatrix, AVectorTooLargeForTheArrayRulesIsRefusedNotWrapped) {
    enter("1", "65536", "7");
    enter("65536", "x", "");  // m is 65536 while n stays 65536: 2^32 elements, 0 if wrapped
    compute();
    EXPECT_EQ(error_texts(),
              (Texts{"'x' is not a valid integer value.", "Range check error."}));
    EXPECT_EQ(Form1->Edit4->text(), "");
}

// The vector's text is refused when its box could not show it, before it is built when the
// counts alone say so: the handler ends there, and the next entry works as ever.
TEST_F(Flatmatrix, AVectorTooLongForItsBoxIsOutOfMemoryAndTheProgramGoesOn) {
    const struct {
        const char* n;
        const char* line;
    } too_long[] = {
        {"1100000", "5 6"},         // a blank and a digit an element are already too wide
        {"150000", "-2147483648"},  // built, then refused by the box
    };
    for (const auto& vector : too_long) {
        SCOPED_TRACE(vector.line);
        enter("1", vector.n, vector.line);
        compute();
        EXPECT_EQ(error_texts().back(), "Out of memory.");
        EXPECT_EQ(Form1->Edit4->text(), "");
        EXPECT_EQ(results()[0], "Максимальный элемент вектора=");
    }
    enter("1", "3", "4 9 1");
    compute();
    EXPECT_EQ(Form1->Edit4->text(), " 4 9 1");
    EXPECT_EQ(results()[0], "Максимальный элемент вектора=9");
    EXPECT_EQ(error_texts().size(), 2u);
}

// The largest square matrix whose vector its box shows whole: a million elements or so, the
// box's line filled to within an element; one row and column more would pass its edge.
TEST_F(Flatmatrix, TheLargestSquareMatrixWhoseVectorTheBoxShows) {
    const double element = forms::line_width(Form1->Edit4->font(), u" 6");
    const auto side = static_cast<int>(std::sqrt(forms::kWidestLine / element));
    const std::string sides[] = {std::to_string(side), std::to_string(side + 1)};
    enter(sides[0], sides[0], "5 6");
    compute();
    EXPECT_EQ(error_texts(), Texts{});
    const Text vector = Form1->Edit4->text();
    EXPECT_EQ(vector.size(), 2u * side * side);
    EXPECT_EQ(vector.substr(0, 8), " 5 6 6 6");
    EXPECT_EQ(results()[0], "Максимальный элемент вектора=6");

    type_into(Form1->Edit4, "");
    enter(sides[1], sides[1], "5 6");
    compute();
    EXPECT_EQ(error_texts(), Texts{"Out of memory."});
    EXPECT_EQ(Form1->Edit4->text(), "");
}

// Each "Расчет" appends to what the two boxes hold, until a box could not show its line:
// then that box's text is refused and stays, and what the handler did before it stands.
TEST_F(Flatmatrix, TheResultBoxesGrowUntilTheirLineIsFull) {
    const QFont& font = Form1->Edit4->font();
    const double seven = forms::line_width(font, u"7");
    const double piece = forms::line_width(font, u" 4 9 1");
    const Text nearly_full(static_cast<std::size_t>((forms::kWidestLine - 2 * piece) / seven), '7');
    type_into(Form1->Edit4, nearly_full);
    enter("1", "3", "4 9 1");
    compute();  // " 4 9 1" fits
    EXPECT_EQ(Form1->Edit4->text(), nearly_full + " 4 9 1");
    click(Form1->Button1);
    compute();  // " 4 9 1" fits again, a third would not
    EXPECT_EQ(Form1->Edit4->text(), nearly_full + " 4 9 1 4 9 1");
    click(Form1->Button1);
    compute();
    EXPECT_EQ(error_texts(), Texts{"Out of memory."});
    EXPECT_EQ(Form1->Edit4->text(), nearly_full + " 4 9 1 4 9 1");

    type_into(Form1->Edit4, "");
    const double between = forms::line_width(font, u" 5 6");
    const Text too_full(static_cast<std::size_t>((forms::kWidestLine - between) / seven) + 1, '7');
    type_into(Form1->Edit5, too_full);
    enter("1", "4", "9 5 6 1");  // " 5 6" lies between the extremes: one seven too many
    compute();
    EXPECT_EQ(error_texts(), (Texts{"Out of memory.", "Out of memory."}));
    EXPECT_EQ(Form1->Edit5->text(), too_full);
    EXPECT_EQ(Form1->Edit4->text(), " 9 5 6 1");
    EXPECT_EQ(results()[0], "Максимальный элемент вектора=9");
}

TEST_F(Flatmatrix, Picture) {
    const QImage picture = save_picture(Form1, "flatmatrix-Form1");
    EXPECT_FALSE(picture.isNull());
}

TEST_F(Flatmatrix, KeyboardWalksTheTabOrderAndInputsAreNamedByTheirLabels) {
    const auto f = Form1;
    EXPECT_EQ(tab_walk(f->Edit1),
              (std::vector<QWidget*>{f->Edit2, f->Edit3, f->StringGrid1, f->Button1, f->Button2,
                                     f->Button3, f->Button4, f->Edit4, f->Edit5, f->Edit1}));
    EXPECT_EQ(tab_walk(f->StringGrid1, /*backwards=*/true),
              (std::vector<QWidget*>{f->Edit3, f->Edit2, f->Edit1, f->Edit5, f->Edit4, f->Button4,
                                     f->Button3, f->Button2, f->Button1, f->StringGrid1}));
    EXPECT_EQ(accessible_names({f->Edit1, f->Edit2, f->Edit3, f->StringGrid1, f->Edit4, f->Edit5}),
              (std::vector<std::string>{"m=", "n=", "Элементы матрицы вводятся по строкам из Edit3",
                                        "Введенная матрица", "Преобразование матрицы в вектор-->",
                                        "Элементы матрицы,расположенные между  min и max-->"}));
}

}  // namespace
