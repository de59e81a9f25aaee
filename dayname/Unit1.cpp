#include "Unit1.h"

#include "rtl/convert.h"

using rtl::Integer;
using rtl::integer_to_text;

TForm1* Form1 = nullptr;

namespace {

// The days by the index of their item in the group, Monday first.
const char* const kDayNames[7] = {
    "Понедельник", "Вторник", "Среда", "Четверг", "Пятница", "Суббота", "Воскресенье",
};

}  // namespace

TForm1::TForm1() : Form("Название дня недели", {192, 135, 330, 254}) {
    Label1  = label({16, 16}, "Понедельник---первый день недели----номер 1");
    Label2  = label({16, 48}, "Номер дня ");
    Label3  = label({120, 48}, "Название дня");
    Edit1   = edit({16, 72, 57, 21}, 0);
    Edit2   = edit({120, 72, 121, 21}, 1);
    Button1 = button({16, 104, 75, 25}, "Определить", 2, &TForm1::Button1Click);
    RadioGroup1 = radio_group({128, 104, 113, 105}, "Выбор дня",
                              {" 0", " 1", " 2", " 3", " 4", " 5", " 6"}, 3);
    Button2 = button({16, 144, 75, 25}, "Выход", 4, &TForm1::Button2Click);
}

// Before the first selection the index is -1: the number shows 0 and the name stays blank.
void TForm1::Button1Click(forms::Object*) {
    Edit1->set_text(" ");
    Edit2->set_text(" ");
    const Integer i = RadioGroup1->item_index();
    Edit1->set_text(integer_to_text(i + 1));
    if (i >= 0 && i <= 6) Edit2->set_text(kDayNames[i]);
}

void TForm1::Button2Click(forms::Object*) { close_form(); }
