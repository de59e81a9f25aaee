#pragma once
// The fifteen significant digits that every real output shows.
#include <array>

namespace rtl {

struct SignificantDigits {
    bool negative = false;              // the sign bit, so negative zero says true
    std::array<char, 15> digits{};      // '0'..'9'; all '0' for zero
    int exponent = 0;                   // value = d1.d2d3...d15 x 10^exponent
};

// The double's exact value rounded half up at the sixteenth significant digit; a carry out of
// the first digit (9.99...95 -> 10) raises the exponent.  Only for finite values.
SignificantDigits significant_digits(double value);

}  // namespace rtl
