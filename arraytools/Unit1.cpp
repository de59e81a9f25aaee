#include "Unit1.h"

#include <algorithm>
#include <utility>

#include "NthWord.h"
#include "Unit2.h"
#include "rtl/convert.h"
#include "rtl/exceptions.h"
#include "rtl/text_list.h"

using rtl::integer_to_text;
using rtl::text_to_integer;

TForm1* Form1 = nullptr;

arr mas;
Integer n = 0;

namespace {

// Appends a[0] to a[count - 1] in one batch, so that a long array lists at once.  Every
// element's text has at least one character: room for that much is made first, so that an
// array too long for the memory budget is refused before a single element is converted.
// An element the array does not hold is the range error, raised after the elements before
// it are in.
void append_elements(forms::ListBox* list, const arr& a, Integer count) {
    const auto held = static_cast<std::size_t>(std::clamp<std::int64_t>(count, 0, a.length()));
    rtl::TextList items = list->new_batch(held, held);
    for (std::size_t i = 0; i < held; ++i)
        items.push_back(integer_to_text(a[static_cast<std::int64_t>(i)]));
    list->add_items(std::move(items));
    if (count > static_cast<std::int64_t>(held)) throw rtl::ERangeError();
}

}  // namespace

TForm1::TForm1() : Form{"Form1", {192, 135, 382, 272}} {
    Label1  = label({16, 24}, "n=");
    Edit1   = edit({40, 24, 33, 21}, 0);
    Label2  = label({96, 24}, "Массив->");
    Edit2   = edit({152, 24, 121, 21}, 1);
    Button1 = button({0, 56, 97, 25}, "Ввод массива", 2, &TForm1::Button1Click);
    Button2 = button({112, 56, 121, 25}, "Вывод массива", 3, &TForm1::Button2Click);
    Button3 = button({248, 56, 105, 25}, "Показ Form2", 4, &TForm1::Button3Click);
    Button4 = button({0, 96, 97, 25}, "Сумма", 5, &TForm1::Button4Click);
    Button5 = button({112, 96, 177, 25}, "Максимальный элемент", 6, &TForm1::Button5Click);
    Label3  = label({16, 136}, "K=");
    Edit3   = edit({40, 136, 33, 21}, 7);
    Button6 = button({112, 136, 75, 25}, "Кратность", 8, &TForm1::Button6Click);
    Button7 = button({200, 136, 89, 25}, "Сортировка", 9, &TForm1::Button7Click);
    Button8 = button({0, 176, 185, 25}, "Освобождение памяти и выход", 10, &TForm1::Button8Click);
}

// The count is kept before the array is resized, so a refused count still stands in n.
void TForm1::Button1Click(forms::Object*) {
    n = text_to_integer(Edit1->text());
    mas.set_length(n);
    WordWalk words(Edit2->text());
    for (Integer i = 0; i < n; ++i) mas[i] = text_to_integer(words.next());
}

void TForm1::Button2Click(forms::Object*) { append_elements(Form2->ListBox1, mas, n); }

void TForm1::Button3Click(forms::Object*) { Form2->show_form(); }

// The sum of the positive elements only.
void TForm1::Button4Click(forms::Object*) {
    arr positive;
    Integer j = 0;
    for (Integer i = 0; i < n; ++i) {
        if (mas[i] > 0) {
            positive.set_length(j + 1);
            positive[j] = mas[i];
            ++j;
        }
    }
    Form2->Edit1->set_text(integer_to_text(ArrSum(j, positive)));
}

void TForm1::Button5Click(forms::Object*) {
    const Integer m = ArrMax(n, mas);
    Integer c = 0;
    for (Integer i = 0; i < n; ++i)
        if (mas[i] == m) ++c;
    Form2->Edit2->set_text(integer_to_text(m));
    Form2->Edit3->set_text(integer_to_text(c));
}

void TForm1::Button6Click(forms::Object*) {
    const Integer K = text_to_integer(Edit3->text());
    arr multiples;
    Integer kol = 0;
    ArrMultiples(n, mas, K, multiples, kol);
    if (kol == 0)
        Form2->ListBox2->add_item("нет кратных");
    else
        append_elements(Form2->ListBox2, multiples, kol);
}

// The array stays sorted: every later button sees it in ascending order.
void TForm1::Button7Click(forms::Object*) {
    ArrSort(n, mas);
    append_elements(Form2->ListBox3, mas, n);
}

void TForm1::Button8Click(forms::Object*) {
    mas.release();
    close_form();
}
