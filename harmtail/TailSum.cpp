/*
 * Adds 1/k onto the recursively summed tail, so the smallest terms are added first.
 */
#include "harmtail/TailSum.h"

#include "rtl/console.h"
#include "rtl/console_program.h"
#include "rtl/floating.h"

rtl::Real TailSum(rtl::Integer k, rtl::Real eps) {
    const rtl::RecursionLevel level;
    const rtl::Real term = rtl::store(rtl::divide(1, k));
    if (term > eps) return rtl::store(rtl::Extended{TailSum(k + 1, eps)} + term);
    return term;
}
