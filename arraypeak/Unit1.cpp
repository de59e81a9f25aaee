#include "Unit1.h"

#include "NthWord.h"
#include "rtl/convert.h"
#include "rtl/range.h"

using rtl::integer_to_text;
using rtl::text_to_integer;

TForm1* Form1 = nullptr;

namespace {

constexpr Integer kCapacity = 20;  // what the array holds; the form does not say it

}  // namespace

TForm1::TForm1() : Form("Form1", {230, 191, 339, 171}) {
    Label1  = label({16, 8}, "Максимальный элемент массива и его индекс");
    Label2  = label({8, 32}, "n=");
    Label3  = label({72, 32}, "Массив");
    Label4  = label({24, 112}, "max=");
    Label5  = label({120, 112}, "indexmax=");
    Edit1   = edit({24, 32, 41, 21}, 0);
    Button1 = button({24, 64, 75, 25}, "Расчет", 1, &TForm1::Button1Click);
    Button2 = button({120, 64, 75, 25}, "Выход", 2, &TForm1::Button2Click);
    Edit2   = edit({120, 32, 193, 21}, 3);
}

// Reads the array and reports its largest element with its position, counted from 1.
void TForm1::Button1Click(forms::Object*) {
    const Integer n = rtl::range_checked(text_to_integer(Edit1->text()), 0, kCapacity);

    // Zeroed, so that an empty array reports 0 at position 1.
    Integer elements[kCapacity] = {};
    WordWalk words(Edit2->text());
    for (Integer i = 0; i < n; ++i) elements[i] = text_to_integer(words.next());

    // Only a strictly greater element moves the position: the first of equal largest wins.
    Integer max = elements[0], indexmax = 0;
    for (Integer i = 0; i < n; ++i)
        if (elements[i] > max) {
            max = elements[i];
            indexmax = i;
        }

    Label4->set_caption("max=" + integer_to_text(max));
    Label5->set_caption("indexmax=" + integer_to_text(indexmax + 1));
}

void TForm1::Button2Click(forms::Object*) { close_form(); }
