/*
 * Tests drive the matrixpeak form through the fixture's compute helper, which is given m, n and
 * the element line, and then check the grid's cells and the three result labels. The cases cover
 * the first-largest rule, reuse of the last word when the line runs short, empty matrices, refused
 * counts, failed conversions and a smaller matrix that rewrites only its own cells. Every refused
 * calculation must leave the grid and the labels exactly as the previous calculation left them,
 * with its error text collected by error_texts.
 */
#include "Unit1.h"

#include <string>
#include <vector>

#include "testing/form_test.h"
#include "matrixpeak/tests/matrixpeak_fixture.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

class Matrixpeak : public MatrixpeakFixture<forms::testing::FormTest> {
protected:
    // The grid's element cells, rows 1 to `rows` and columns 1 to `cols`.
    static Rows cells(int rows, int cols) {
        // One inner vector per row. Row 0 and column 0 of the grid are headers, so grid row i goes
        // to shown[i - 1]. cell takes the column first, as set_cell does in Button1Click.
        Rows shown(rows);
        for (int i = 1; i <= rows; ++i)
            for (int j = 1; j <= cols; ++j) shown[i - 1].push_back(Form1->StringGrid1->cell(j, i));
        return shown;
    }

    static std::vector<std::string> results() {
        // The order is max, imax, jmax, the same order in which Label8 to Label10 appear in the
        // expected vectors.
        return {Form1->Label8->caption(), Form1->Label9->caption(), Form1->Label10->caption()};
    }
};

TEST_F(Matrixpeak, StartsEmptyWithTheCaptionsOfTheForm) {
    EXPECT_EQ(Form1->windowTitle().toStdString(), "Form1");
    EXPECT_EQ(Form1->Label1->caption(), "Максимальный элемент матрицы  A(m*n)");
    EXPECT_EQ(Form1->Label2->caption(), "количество строк  <= 6");
    EXPECT_EQ(Form1->Label3->caption(), "количество столбцов  <= 6");
    // Before any calculation the labels hold only their prefixes.
    EXPECT_EQ(results(), (std::vector<std::string>{"max=", "imax=", "jmax="}));
    EXPECT_EQ(Form1->Edit3->text(), "");
    EXPECT_EQ(Form1->StringGrid1->col_count(), 7);
    EXPECT_EQ(Form1->StringGrid1->row_count(), 7);
    EXPECT_EQ(cells(6, 6), Rows(6, std::vector<std::string>(6, "")));
    // Headers are written only by a calculation, so the header column is still empty at start.
    EXPECT_EQ(Form1->StringGrid1->cell(0, 1), "");
}

TEST_F(Matrixpeak, ShowsTheMatrixAndItsFirstLargestElement) {
    struct Case {
        std::string m, n, line;
        Rows grid;
        std::vector<std::string> labels;
    };
    // First case traced: rows "4 8 1" and "8 2 0". The 8 at row 1, column 2 replaces 4. The 8 at
    // row 2, column 1 is only equal and not greater, so it leaves the result at imax=1, jmax=2. In
    // the last case "$10" converts to 16.
    const Case cases[] = {
        // Of the two equal largest the one met first, row by row, wins.
        {"2", "3", "4 8 1 8 2 0", {{"4", "8", "1"}, {"8", "2", "0"}},
         {"max=8", "imax=1", "jmax=2"}},
        {"2", "3", "1 2 3 9 5 6", {{"1", "2", "3"}, {"9", "5", "6"}},
         {"max=9", "imax=2", "jmax=1"}},
        // The search starts from the first element, not from 0.
        {"2", "2", "-5 -2 -9 -3", {{"-5", "-2"}, {"-9", "-3"}}, {"max=-2", "imax=1", "jmax=2"}},
        {"1", "1", "7", {{"7"}}, {"max=7", "imax=1", "jmax=1"}},
        // Fewer words than elements: the last word fills the rest.
        {"2", "2", "5 1", {{"5", "1"}, {"1", "1"}}, {"max=5", "imax=1", "jmax=1"}},
        // Words beyond m * n are not read.
        {"1", "2", "3 4 99", {{"3", "4"}}, {"max=4", "imax=1", "jmax=2"}},
        {"3", "1", "-1 -1 $10", {{"-1"}, {"-1"}, {"16"}}, {"max=16", "imax=3", "jmax=1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m + " x " + c.n + ": " + c.line);
        compute(c.m, c.n, c.line);
        // The expected grid's size sets how many cells are compared, so cells outside m x n are
        // not checked here.
        EXPECT_EQ(cells(static_cast<int>(c.grid.size()), static_cast<int>(c.grid[0].size())),
                  c.grid);
        EXPECT_EQ(results(), c.labels);
    }
    EXPECT_TRUE(error_boxes().empty());
}

TEST_F(Matrixpeak, HoldsSixRowsOfSixColumns) {
    std::string line;
    // Builds "1 2 … 36" with element 20 replaced by 99. With 6 columns, (20 - 1) / 6 = 3 and (20 -
    // 1) % 6 = 1, which gives row 4, column 2.
    for (int k = 1; k <= 36; ++k) line += (k > 1 ? " " : "") + std::to_string(k == 20 ? 99 : k);
    compute("6", "6", line);
    EXPECT_EQ(results(), (std::vector<std::string>{"max=99", "imax=4", "jmax=2"}));
    // The last element of a full 6 x 6 matrix lands in the grid's bottom-right cell.
    EXPECT_EQ(Form1->StringGrid1->cell(6, 6), "36");
    EXPECT_EQ(Form1->StringGrid1->cell(1, 1), "1");
    EXPECT_TRUE(error_boxes().empty());
}

TEST_F(Matrixpeak, WritesTheHeadersOnEveryClick) {
    compute("1", "1", "5");
    for (int k = 1; k <= 6; ++k) {
        // Button1Click numbers the headers from the grid's own row and column counts, so a 1 x 1
        // matrix still gets all six of each.
        EXPECT_EQ(Form1->StringGrid1->cell(0, k), std::to_string(k));
        EXPECT_EQ(Form1->StringGrid1->cell(k, 0), std::to_string(k));
    }
}

TEST_F(Matrixpeak, AnEmptyMatrixReportsZeroAtRowOneColumnOne) {
    // Each pass first writes -7 at row 1, column 1, so that a cell the empty matrix leaves
    // untouched can be told apart from a cleared one.
    for (const auto& [m, n] : {std::pair{"0", "3"}, {"2", "0"}, {"0", "0"}}) {
        SCOPED_TRACE(std::string(m) + " x " + n);
        compute("1", "1", "-7");
        compute(m, n, "5 6 7");
        // The element loops never run, so the zeroed A[0][0] and the indices 0 are reported, shown
        // as 1.
        EXPECT_EQ(results(), (std::vector<std::string>{"max=0", "imax=1", "jmax=1"}));
        EXPECT_EQ(Form1->StringGrid1->cell(1, 1), "-7");  // nothing read, nothing shown
        // Headers are written even when m is 0.
        EXPECT_EQ(Form1->StringGrid1->cell(0, 6), "6");
    }
    EXPECT_TRUE(error_boxes().empty());
}

TEST_F(Matrixpeak, RefusesACountTheMatrixCannotHoldAndChangesNothing) {
    compute("2", "2", "1 2 3 4");
    const Rows before = cells(6, 6);
    const std::vector<std::string> labels = results();
    // 262 and 256 are refused as typed, not narrowed to 6 and 0.
    const std::pair<std::string, std::string> counts[] = {
        {"7", "2"}, {"2", "7"}, {"262", "1"}, {"1", "262"}, {"256", "1"},
        {"-1", "2"}, {"2", "-1"}, {"2147483647", "1"}, {"-2147483648", "1"}};
    for (const auto& [m, n] : counts) {
        SCOPED_TRACE(m + " x " + n);
        // The line is long enough for any pair, so a failure here can only come from the counts.
        compute(m, n, "9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9");
        EXPECT_EQ(cells(6, 6), before);
        EXPECT_EQ(results(), labels);
    }
    // One "Range check error." per refused pair. The error is raised before any word is read.
    EXPECT_EQ(error_texts(), std::vector<std::string>(std::size(counts), "Range check error."));
}

TEST_F(Matrixpeak, AConversionFailureLeavesTheGridAndTheLabels) {
    // This first calculation sets up the state that the failures below must leave unchanged.
    compute("2", "2", "1 2 3 4");
    const Rows before = cells(6, 6);
    const std::vector<std::string> labels = results();
    compute("2", "2", "8 8  9");  // two blanks: word 3 is empty
    compute("2", "2", "8 8 x 9");
    // An empty line gives an empty first word.
    compute("2", "2", "");
    // An empty m fails as '' before the element line is looked at.
    compute("", "2", "8 8 8 8");
    compute("2", "2x", "8 8 8 8");
    // Every word is converted into A before the grid is touched, so a failed word writes nothing.
    EXPECT_EQ(cells(6, 6), before);
    EXPECT_EQ(results(), labels);
    EXPECT_EQ(error_texts(), (std::vector<std::string>{
                               "'' is not a valid integer value.",
                               "'x' is not a valid integer value.",
                               "'' is not a valid integer value.",
                               "'' is not a valid integer value.",
                               "'2x' is not a valid integer value."}));
}

TEST_F(Matrixpeak, ASmallerMatrixLeavesTheRestOfTheGrid) {
    compute("3", "3", "1 2 3 4 5 6 7 8 9");
    compute("2", "2", "-1 -2 -3 -4");
    // Only the top-left 2 x 2 is rewritten. The 3, 6, 7, 8 and 9 remain from the earlier matrix.
    EXPECT_EQ(cells(3, 3), (Rows{{"-1", "-2", "3"}, {"-3", "-4", "6"}, {"7", "8", "9"}}));
    // The search covers only m x n, so the old 9 still in the grid does not count.
    EXPECT_EQ(results(), (std::vector<std::string>{"max=-1", "imax=1", "jmax=1"}));
}

TEST_F(Matrixpeak, ExitEndsTheProgram) {
    // Button2 closes the main form, which ends the application.
    click(Form1->Button2);
    EXPECT_TRUE(forms::Application::instance()->terminated());
}

TEST_F(Matrixpeak, Picture) {
    const QImage picture = save_picture(Form1, "matrixpeak-Form1");
    // The picture's size matches the bounds given in the TForm1 constructor.
    EXPECT_EQ(picture.size(), QSize(696, 480));
}

TEST_F(Matrixpeak, KeyboardWalksTheTabOrderAndInputsAreNamedByTheirLabels) {
    const auto f = Form1;
    // The walk follows the tab indices 0 to 5 given in the constructor and wraps back to Edit1.
    EXPECT_EQ(tab_walk(f->Edit1), (std::vector<QWidget*>{f->Edit2, f->Edit3, f->StringGrid1,
                                                         f->Button1, f->Button2, f->Edit1}));
    EXPECT_EQ(tab_walk(f->StringGrid1, /*backwards=*/true),
              (std::vector<QWidget*>{f->Edit3, f->Edit2, f->Edit1, f->Button2, f->Button1,
                                     f->StringGrid1}));
    // The expected names are the captions of Label4, Label5, Label6 and Label7.
    EXPECT_EQ(accessible_names({f->Edit1, f->Edit2, f->Edit3, f->StringGrid1}),
              (std::vector<std::string>{"m=", "n=", "Элементы матрицы вводятся по строкам из Edit3",
                                        "Введенная матрица"}));
}

}  // namespace
