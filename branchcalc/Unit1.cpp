#include "Unit1.h"

#include "rtl/convert.h"
#include "rtl/floating.h"

using rtl::Extended;
using rtl::Real;
using rtl::real_to_text;
using rtl::store;
using rtl::text_to_real;

TForm1* Form1 = nullptr;

TForm1::TForm1() : Form("Form1", {192, 135, 323, 148}) {
    Label1  = label({16, 8}, "Разветвляющийся вычислительный процесс");
    Label2  = label({8, 32}, "x=");
    Label3  = label({88, 32}, "a=");
    Label4  = label({184, 32}, "y=");
    Edit1   = edit({24, 32, 41, 21}, 0);
    Button1 = button({24, 72, 75, 25}, "Расчет", 1, &TForm1::Button1Click);
    Button2 = button({136, 72, 75, 25}, "Выход", 2, &TForm1::Button2Click);
}

namespace {

// The branch is chosen on the stored double: 4 belongs to the first branch, 5 to the middle
// one.  The arithmetic runs in extended precision and is rounded once, when a is stored.
Real branch_value(Real x) {
    if (x <= 4) return store(2 * Extended{x} + 5);
    if (x <= 5) return 3;
    return store(rtl::square_root(Extended{x} + 1));
}

}  // namespace

// Every value is computed before either label changes, so a failure leaves both showing
// the last result.
void TForm1::Button1Click(forms::Object*) {
    const Real x = store(text_to_real(Edit1->text()));
    const Real a = branch_value(x);
    const Real y = store(2 * Extended{a});
    Label3->set_caption("a=" + real_to_text(a));
    Label4->set_caption("y=" + real_to_text(y));
}

void TForm1::Button2Click(forms::Object*) { close_form(); }
