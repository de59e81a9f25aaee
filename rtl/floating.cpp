/*
 * Checks each operation's operands and result, turning NaNs, infinities and zero divisors into the
 * program's exceptions instead of passing them on.
 */
#include "rtl/floating.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "rtl/exceptions.h"

namespace rtl {

Real store(Extended value) {
    if (std::isnan(value)) throw EInvalidOp();
    const Real stored = static_cast<Real>(value);
    if (std::isinf(stored)) throw EOverflow();
    return stored;
}

Extended square_root(Extended value) {
    if (std::isnan(value) || value < 0) throw EInvalidOp();
    return std::sqrt(value);
}

Extended divide(Extended dividend, Extended divisor) {
    if (divisor == 0) {
        // 0/0 and NaN/0 have no quotient at all, so they are invalid operations rather than
        // divisions by zero.
        if (dividend == 0 || std::isnan(dividend)) throw EInvalidOp();
        throw EZeroDivide();
    }
    const Extended quotient = dividend / divisor;
    // An infinite dividend gives an infinite quotient without overflow, so only a finite one
    // reports EOverflow.
    if (std::isinf(quotient) && std::isfinite(dividend)) throw EOverflow();
    return quotient;
}

Integer integer_divide(Integer dividend, Integer divisor) {
    if (divisor == 0) throw EDivByZero();
    // Negating in unsigned arithmetic avoids the signed overflow of the most negative Integer
    // divided by -1: 0u - 0x80000000 is 0x80000000, which reads back as that same Integer.
    if (divisor == -1) return static_cast<Integer>(0u - static_cast<std::uint32_t>(dividend));
    return dividend / divisor;
}

Integer integer_remainder(Integer dividend, Integer divisor) {
    if (divisor == 0) throw EDivByZero();
    // Any remainder by -1 is 0; returning early skips the % that overflows for the most negative
    // Integer.
    if (divisor == -1) return 0;
    return dividend % divisor;
}

}  // namespace rtl
