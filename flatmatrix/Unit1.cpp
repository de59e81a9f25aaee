#include "Unit1.h"

#include <algorithm>

#include "NthWord.h"
#include "UnitPP.h"
#include "rtl/convert.h"

using namespace UnitPP;
using rtl::integer_to_text;
using rtl::text_to_integer;

TForm1* Form1 = nullptr;

TForm1::TForm1() : Form("Form1", {174, 110, 587, 480}) {
    Label1  = label({16, 8}, "Формирование одномерного массива из элементов матрицы");
    Label2  = label({16, 32}, "количество строк  <= 10");
    Label3  = label({168, 32}, "количество столбцов  <= 10");
    Label4  = label({16, 56}, "m=");
    Label5  = label({168, 56}, "n=");
    Label6  = label({24, 80}, "Элементы матрицы вводятся по строкам из Edit3");
    Label7  = label({64, 120}, "Введенная матрица");
    Label8  = label({16, 328}, "Преобразование матрицы в вектор-->");
    Label9  = label({24, 352}, "Максимальный элемент вектора=");
    Label10 = label({288, 352}, "Его номер=");
    Label11 = label({24, 368}, "Минимаьный элемент вектора=");
    Label12 = label({288, 368}, "Его номер=");
    Label13 = label({24, 392}, "Элементы матрицы,расположенные между  min и max-->");
    Edit1   = edit({40, 56, 41, 21}, 0);
    Edit2   = edit({192, 56, 41, 21}, 1);
    Edit3   = edit({16, 96, 273, 21}, 2);
    StringGrid1 = string_grid({16, 136, 345, 185}, 11, 11,
                              {64, 49, 44, 44, 42, 46, 64, 64, 64, 64, 64}, 3);
    Button1 = button({376, 48, 75, 25}, "Ввод ", 4, &TForm1::Button1Click);
    Button2 = button({472, 48, 75, 25}, "Вывод", 5, &TForm1::Button2Click);
    Button3 = button({376, 88, 75, 25}, "Расчет", 6, &TForm1::Button3Click);
    Button4 = button({472, 88, 75, 25}, "Выход", 7, &TForm1::Button4Click);
    Edit4   = edit({216, 328, 353, 21}, 8);
    Edit5   = edit({312, 392, 257, 21}, 9);
}

// Stores the counts at once, sizes the matrix and fills it from the words of the line.
void TForm1::Button1Click(forms::Object*) {
    m = text_to_integer(Edit1->text());
    n = text_to_integer(Edit2->text());
    Matrix.set_length(m);
    for (Integer i = 0; i < m; ++i) Matrix[i].set_length(n);
    WordWalk words(Edit3->text());
    for (Integer i = 0; i < m; ++i)
        for (Integer j = 0; j < n; ++j) Matrix[i][j] = text_to_integer(words.next());
}

// Writes the headers and the elements; cells it does not reach keep what they showed.
void TForm1::Button2Click(forms::Object*) {
    for (int r = 1; r < StringGrid1->row_count(); ++r)
        StringGrid1->set_cell(0, r, integer_to_text(r));
    for (int c = 1; c < StringGrid1->col_count(); ++c)
        StringGrid1->set_cell(c, 0, integer_to_text(c));
    for (Integer i = 0; i < m; ++i)
        for (Integer j = 0; j < n; ++j)
            StringGrid1->set_cell(j + 1, i + 1, integer_to_text(Matrix[i][j]));
}

// Flattens the matrix row by row, reports the extremes and what lies between them, and
// releases the matrix.
void TForm1::Button3Click(forms::Object*) {
    vec vector;
    vector.set_length(std::int64_t{m} * n);
    std::int64_t k = 0;
    for (Integer i = 0; i < m; ++i)
        for (Integer j = 0; j < n; ++j) vector[k++] = Matrix[i][j];

    // Every element adds a blank and at least one digit: room for that much is asked first,
    // so that a vector too long for the box is refused before its text is built.
    Edit4->ensure_room(" 0", static_cast<std::size_t>(vector.length()));
    Text appended;
    for (std::int64_t i = 0; i < vector.length(); ++i)
        appended += " " + integer_to_text(vector[i]);
    Edit4->set_text(Edit4->text() + appended);

    Integer largest, imax, smallest, imin;
    VecMax(static_cast<Integer>(vector.length()), vector, largest, imax);
    VecMin(static_cast<Integer>(vector.length()), vector, smallest, imin);
    Label9->set_caption("Максимальный элемент вектора=" + integer_to_text(largest));
    Label10->set_caption("Его номер=" + integer_to_text(imax));
    Label11->set_caption("Минимальный элемент вектора=" + integer_to_text(smallest));
    Label12->set_caption("Его номер=" + integer_to_text(imin));

    // The elements strictly between the two positions, whichever extreme comes first.
    const Integer start = imax > imin ? imin + 1 : imax + 1;
    const Integer count = imax > imin ? imax - imin - 1 : imin - imax - 1;
    Edit5->ensure_room(" 0", static_cast<std::size_t>(std::max(count, 0)));
    Text between;
    for (Integer i = start; i < start + count; ++i) between += " " + integer_to_text(vector[i]);
    Edit5->set_text(Edit5->text() + between);

    Matrix.release();
}

void TForm1::Button4Click(forms::Object*) { close_form(); }
