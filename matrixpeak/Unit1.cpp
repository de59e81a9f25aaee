#include "Unit1.h"

#include "NthWord.h"
#include "rtl/convert.h"
#include "rtl/range.h"

using rtl::integer_to_text;
using rtl::text_to_integer;

TForm1* Form1 = nullptr;

namespace {

constexpr Integer kRows = 6, kColumns = 6;  // what the matrix holds, as the form says

}  // namespace

TForm1::TForm1() : Form("Form1", {128, 100, 696, 480}) {
    Label1  = label({16, 8}, "Максимальный элемент матрицы  A(m*n)");
    Label2  = label({16, 32}, "количество строк  <= 6");
    Label3  = label({168, 32}, "количество столбцов  <= 6");
    Label4  = label({16, 56}, "m=");
    Label5  = label({168, 56}, "n=");
    Label6  = label({16, 88}, "Элементы матрицы вводятся по строкам из Edit3");
    Label7  = label({64, 152}, "Введенная матрица");
    Label8  = label({24, 408}, "max=");
    Label9  = label({104, 408}, "imax=");
    Label10 = label({200, 408}, "jmax=");
    Edit1   = edit({40, 56, 41, 21}, 0);
    Edit2   = edit({192, 56, 41, 21}, 1);
    Edit3   = edit({16, 112, 273, 21}, 2);
    StringGrid1 = string_grid({16, 168, 345, 185}, 7, 7, {64, 49, 44, 44, 42, 46, 64}, 3);
    Button1 = button({24, 368, 75, 25}, "Расчет", 4, &TForm1::Button1Click);
    Button2 = button({120, 368, 75, 25}, "Выход", 5, &TForm1::Button2Click);
}

// Reads the matrix, shows it and reports its largest element with its row and column, both
// counted from 1.  Cells of the grid that this click does not write keep what they showed.
void TForm1::Button1Click(forms::Object*) {
    const Integer m = rtl::range_checked(text_to_integer(Edit1->text()), 0, kRows);
    const Integer n = rtl::range_checked(text_to_integer(Edit2->text()), 0, kColumns);

    // Zeroed, so that an empty matrix reports 0 at row 1, column 1.
    Integer A[kRows][kColumns] = {};
    WordWalk words(Edit3->text());
    for (Integer i = 0; i < m; ++i)
        for (Integer j = 0; j < n; ++j) A[i][j] = text_to_integer(words.next());

    for (int r = 1; r < StringGrid1->row_count(); ++r)
        StringGrid1->set_cell(0, r, integer_to_text(r));
    for (int c = 1; c < StringGrid1->col_count(); ++c)
        StringGrid1->set_cell(c, 0, integer_to_text(c));
    for (Integer i = 0; i < m; ++i)
        for (Integer j = 0; j < n; ++j)
            StringGrid1->set_cell(j + 1, i + 1, integer_to_text(A[i][j]));

    // Row by row and only on a strictly greater element: the first of equal largest wins.
    Integer max = A[0][0], imax = 0, jmax = 0;
    for (Integer i = 0; i < m; ++i)
        for (Integer j = 0; j < n; ++j)
            if (A[i][j] > max) {
                max = A[i][j];
                imax = i;
                jmax = j;
            }

    Label8->set_caption("max=" + integer_to_text(max));
    Label9->set_caption("imax=" + integer_to_text(imax + 1));
    Label10->set_caption("jmax=" + integer_to_text(jmax + 1));
}

void TForm1::Button2Click(forms::Object*) { close_form(); }
