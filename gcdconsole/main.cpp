// gcdconsole: the greatest common divisor of two typed integers.
#include "gcdconsole/Gcd.h"
#include "rtl/console.h"
#include "rtl/console_program.h"

namespace {

rtl::Integer a, b;

void main_block() {
    rtl::write_prompt("a=");
    a = rtl::read_integer();
    rtl::write_prompt("b=");
    b = rtl::read_integer();
    const rtl::Integer g = Gcd(a, b);
    rtl::write_line("nod ", a, " i ", b, "->", g);
    rtl::read_line();
}

}  // namespace

int main() { return rtl::run_console(main_block); }
