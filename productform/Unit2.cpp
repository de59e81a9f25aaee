#include "Unit2.h"

#include "Unit1.h"
#include "rtl/convert.h"

using rtl::Integer;
using rtl::Real;

TForm2* Form2 = nullptr;

TForm2::TForm2() : Form("Form2", {243, 316, 393, 208}) {
    Label1  = label({8, 40}, "R=", 15);
    Label2  = label({168, 40}, "S=", 16);
    Label3  = label({88, 80}, "P=", 16);
    Edit1   = edit({32, 40, 121, 21}, 0);
    Button2 = button({288, 120, 75, 25}, "Выход", 1, &TForm2::Button2Click);
    Edit2   = edit({192, 40, 121, 21}, 2);
    Edit3   = edit({112, 80, 121, 21}, 3);
    Button1 = button({32, 120, 107, 25}, "Произведение X*Y", 4, &TForm2::Button1Click);
    Button3 = button({184, 120, 75, 25}, "Вывод P", 5, &TForm2::Button3Click);
}

// Ends the program, which only the main form can do.
void TForm2::Button2Click(forms::Object*) { Form1->close_form(); }

void TForm2::Button1Click(forms::Object*) {}

// Nothing computes P yet, so it starts from 0 rather than from whatever memory held.
void TForm2::Button3Click(forms::Object*) {
    const Integer P = 0;
    Edit3->set_text(rtl::real_to_text(static_cast<Real>(P)));
}
