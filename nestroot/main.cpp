// nestroot: the nested square root of a typed number with a typed count of roots.
#include "nestroot/NestedRoot.h"
#include "rtl/console.h"
#include "rtl/console_program.h"

namespace {

rtl::Real x;
rtl::Integer n;

void main_block() {
    rtl::write_prompt("x=");
    x = rtl::read_real();
    rtl::write_prompt("n=");
    n = rtl::read_integer();
    const rtl::Real v = NestedRoot(n, x, x);
    rtl::write_line("Kor iz sum ", n, " kornei->", v);
    rtl::read_line();
}

}  // namespace

int main() { return rtl::run_console(main_block); }
