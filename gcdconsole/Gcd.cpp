/*
 * Euclid's method with one recursive call per remainder, each holding an rtl::RecursionLevel; a
 * zero remainder returns the smaller number, even a negative one.
 */
#include "gcdconsole/Gcd.h"

#include "rtl/console.h"
#include "rtl/console_program.h"
#include "rtl/floating.h"

rtl::Integer Gcd(rtl::Integer a, rtl::Integer b) {
    const rtl::RecursionLevel level;
    const rtl::Integer s = b < a ? b : a;
    const rtl::Integer l = b < a ? a : b;
    const rtl::Integer r = rtl::integer_remainder(l, s);
    if (r == 0) return s;
    return Gcd(s, r);
}
