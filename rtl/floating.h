#pragma once
// Floating-point and integer arithmetic with the failures the programs report instead of
// silent infinities, NaNs or traps.  Intermediate results are Extended (long double); a
// Real variable receives them through store().
#include "rtl/types.h"

namespace rtl {

// Rounds to double.  A value beyond the double range raises EOverflow; a NaN raises
// EInvalidOp (it can only come from an invalid operation).  Too small values become zero
// or subnormal silently.
Real store(Extended value);

// Square root in extended precision; a negative operand (below zero, so -0 is fine) raises
// EInvalidOp.
Extended square_root(Extended value);

// Division in extended precision: a zero divisor raises EZeroDivide, or EInvalidOp for 0/0;
// a quotient beyond the Extended range raises EOverflow.
Extended divide(Extended dividend, Extended divisor);

// Integer division and remainder, truncating toward zero; a zero divisor raises EDivByZero.
// The one quotient that overflows, the most negative Integer by -1, wraps to itself, and
// its remainder is 0.
Integer integer_divide(Integer dividend, Integer divisor);
Integer integer_remainder(Integer dividend, Integer divisor);

}  // namespace rtl
