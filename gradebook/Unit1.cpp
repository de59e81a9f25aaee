/*
 * Keeps the gradebook's shared state (the table gruppa and the next position nom) and the form
 * handlers that work on it. Button1Click copies the boxes into gruppa[nom], echoes the record and
 * moves nom on, disabling itself once position 3 is filled. Button3Click runs each checked report
 * over all three positions, entered or not, in the order average, sort, fives. Only the average
 * report writes srball, so the sort orders by the averages last computed, and a later entry keeps
 * the old srball at its position.
 */
#include "Unit1.h"

#include <utility>

#include "rtl/convert.h"
#include "rtl/floating.h"
#include "rtl/text.h"

using rtl::integer_to_text;
using rtl::real_to_text;
using rtl::text_to_integer;

TGruppa gruppa;
Byte nom = 1;
TForm1* Form1 = nullptr;

// ---- the record steps that need no window ---------------------------------------------

Real average(const TStudent& student) {
    // The sum is taken in long long so that three Integers cannot wrap: 2147483647, 2147483647 and
    // 1 sum to 4294967295, and a third of that is 1431655765.
    const long long s = static_cast<long long>(student.fizik) + student.matem + student.prog;
    return rtl::store(rtl::divide(static_cast<rtl::Extended>(s), 3));
}

void sort_by_average(TGruppa& table) {
    // i runs from 1 to 2 and j back down to 1. From averages 5, 4, 3 the three comparisons give 4,
    // 5, 3, then 4, 3, 5, then 3, 4, 5.
    for (int i = 1; i <= TGruppa::kSize - 1; ++i)
        for (int j = i; j >= 1; --j)
            if (table[j].srball > table[j + 1].srball) std::swap(table[j], table[j + 1]);
}

// Two spaces separate fizik from matem, as the tests' echo lines expect.
Text echo_line(const TStudent& student) {
    return student.fio + " " + student.fak + " " + integer_to_text(student.fizik) + "  " +
           integer_to_text(student.matem) + " " + integer_to_text(student.prog);
}

Text average_line(const TStudent& student) {
    return student.fio + " " + real_to_text(student.srball);
}

Text sorted_line(const TStudent& student) {
    return student.fio + " " + integer_to_text(student.fizik) + " " +
           integer_to_text(student.matem) + " " + integer_to_text(student.prog) + " " +
           real_to_text(student.srball);
}

// ---- the form ---------------------------------------------------------------------------

TForm1::TForm1() : Form{"Form1", {192, 135, 696, 480}} {
    Label1       = label({16, 24}, "fio->");
    Label2       = label({208, 24}, "fak->");
    Label3       = label({8, 56}, "fizik->");
    Label4       = label({80, 56}, "matem->");
    Label5       = label({160, 56}, "prog->");
    Edit1        = edit({40, 24, 145, 21}, 0);
    ComboBox1    = combo_box({240, 24, 89, 21}, {"РТС", "ВМС", "КИБ"}, 1);
    Edit2        = edit({40, 56, 25, 21}, 2);
    Edit3        = edit({120, 56, 25, 21}, 3);
    Edit4        = edit({192, 56, 25, 21}, 4);
    Memo1        = memo({16, 96, 185, 209}, 5);
    Button1      = button({344, 24, 81, 25}, "Ввод и Вывод", 6, &TForm1::Button1Click);
    Button2      = button({344, 64, 81, 25}, "Очистка Memo", 7, &TForm1::Button2Click);
    Button3      = button({344, 104, 75, 25}, "Расчет", 8, &TForm1::Button3Click);
    Button4      = button({344, 144, 75, 25}, "Выход", 9, &TForm1::Button4Click);
    RadioButton1 = radio_button({448, 32, 113, 17}, "Ср. балл", 10);
    RadioButton2 = radio_button({448, 64, 113, 17}, "Сортировка", 11);
    RadioButton3 = radio_button({448, 96, 113, 17}, "На \"5\"", 12);
    on_activate(&TForm1::FormActivate);
}

void TForm1::FormActivate(forms::Object*) { Edit1->setFocus(); }

void TForm1::Button1Click(forms::Object*) {
    // nom is 1 to 3 here, because the button is disabled once nom reaches 4.
    TStudent& student = gruppa[nom];
    Edit1->setFocus();
    // A name longer than 10 characters is cut, so Константинов is stored as Константин.
    student.fio = rtl::short_string(Edit1->text(), kFioCapacity);
    student.fak = rtl::short_string(ComboBox1->text(), kFakCapacity);
    // A mark that is no integer ends the entry here: what was stored so far stays, and the
    // next click enters the same position again.
    student.fizik = text_to_integer(Edit2->text());
    student.matem = text_to_integer(Edit3->text());
    student.prog = text_to_integer(Edit4->text());
    Memo1->append_line(echo_line(student));
    // This is reached only when all three marks parsed, so a failed entry leaves nom where it was.
    ++nom;
    if (nom <= TGruppa::kSize) {
        Edit1->clear_text();
        ComboBox1->set_text("");
        Edit2->clear_text();
        Edit3->clear_text();
        Edit4->clear_text();
        Edit1->setFocus();
    } else {
        // The table is full; the boxes keep the last record.
        Button1->setEnabled(false);
    }
}

void TForm1::Button2Click(forms::Object*) { Memo1->clear_lines(); }

// Positions not entered yet take part as empty records.
void TForm1::Button3Click(forms::Object*) {
    if (RadioButton1->checked()) {
        Memo1->append_line("Ср. балл каждого");
        for (TStudent& student : gruppa) {
            student.srball = average(student);
            Memo1->append_line(average_line(student));
        }
    }
    // Before any average report every srball is 0, so the strict comparison moves nothing.
    if (RadioButton2->checked()) {
        sort_by_average(gruppa);
        Memo1->append_line("сорт. по ср.баллу");
        for (const TStudent& student : gruppa) Memo1->append_line(sorted_line(student));
    }
    if (RadioButton3->checked()) {
        Memo1->append_line("На \"5\"");
        for (const TStudent& student : gruppa)
            if (student.prog == 5) Memo1->append_line(student.fio);
    }
}

void TForm1::Button4Click(forms::Object*) { close_form(); }
