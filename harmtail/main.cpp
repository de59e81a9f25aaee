// harmtail: four tail sums of the harmonic series, cut off at a typed tolerance.
#include "harmtail/TailSum.h"
#include "rtl/console.h"
#include "rtl/console_program.h"

namespace {

rtl::Real eps;

void main_block() {
    rtl::write_prompt("eps=");
    eps = rtl::read_real();
    for (rtl::Integer i = 1; i <= 4; ++i) {
        const rtl::Real s = TailSum(i, eps);
        rtl::write_line("i=", i, "  s=", s);
    }
    rtl::read_line();
}

}  // namespace

int main() { return rtl::run_console(main_block); }
