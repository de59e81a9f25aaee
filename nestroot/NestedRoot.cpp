#include "nestroot/NestedRoot.h"

#include "rtl/console.h"
#include "rtl/console_program.h"
#include "rtl/exceptions.h"
#include "rtl/floating.h"

rtl::Real NestedRoot(rtl::Integer n, rtl::Real s, rtl::Real x) {
    const rtl::RecursionLevel level;
    const rtl::Real r = rtl::store(rtl::square_root(s));
    // A count below 1 moves away from the base case and would only trace until the depth
    // bound stops it: refuse it before its first trace line.
    if (n < 1) throw rtl::EStackOverflow();
    rtl::write_line("x=", s, "  a=", r);
    if (n == 1) return r;
    return NestedRoot(n - 1, rtl::store(rtl::Extended{x} + r), x);
}
