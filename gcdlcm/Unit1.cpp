#include "Unit1.h"

#include <algorithm>
#include <cstdint>

#include "rtl/convert.h"
#include "rtl/range.h"

using rtl::Integer;
using rtl::Word;
using rtl::integer_to_text;
using rtl::text_to_integer;

TForm1* Form1 = nullptr;

namespace {

// M and N are natural numbers held in 16 bits.  A typed 0, a negative number or one beyond
// 65535 would be cut down to its low 16 bits and give a divisor of some other number, so it
// is refused instead.
Word natural_word(const rtl::Text& typed) {
    return static_cast<Word>(rtl::range_checked(text_to_integer(typed), 1, 65535));
}

// Trial division: the divisor only grows, so the last one that divides both is the greatest.
Word trial_nod(Word m, Word n) {
    Word nod = 1;
    const Word passes = std::min(m, n);
    // The counter is wider than a Word: with 65535 passes a Word counter would never pass it.
    for (std::uint32_t d = 1; d <= passes; ++d)
        if (n % d == 0 && m % d == 0) nod = static_cast<Word>(d);
    return nod;
}

}  // namespace

TForm1::TForm1() : Form("Form1", {249, 207, 272, 176}) {
    Label1  = label({24, 8}, "NOD и NOK двух натуральных чисел");
    Label2  = label({16, 40}, "M=");
    Label3  = label({112, 40}, "N=");
    Label4  = label({40, 120}, "NOD=");
    Label5  = label({144, 120}, "NOK=");
    Edit1   = edit({40, 40, 57, 21}, 0);
    Edit2   = edit({136, 40, 57, 21}, 1);
    Button1 = button({40, 72, 75, 25}, "Расчет", 2, &TForm1::Button1Click);
    Button2 = button({136, 72, 75, 25}, "Выход", 3, &TForm1::Button2Click);
}

// Both results are computed before either label changes, so a refused number leaves the
// last results standing.
void TForm1::Button1Click(forms::Object*) {
    const Word M = natural_word(Edit1->text());
    const Word N = natural_word(Edit2->text());
    const Word NOD = trial_nod(M, N);
    // The multiple of two 16-bit numbers needs up to 32 bits: 65535 and 65534 give 4294770690.
    const std::uint32_t NOK = std::uint32_t{NOD} * (M / NOD) * (N / NOD);
    Label4->set_caption("NOD=" + integer_to_text(NOD));
    Label5->set_caption("NOK=" + integer_to_text(NOK));
}

void TForm1::Button2Click(forms::Object*) { close_form(); }
