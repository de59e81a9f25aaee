#pragma once
// Reading decimal numbers exactly: the value of a digit string and a power of ten, rounded
// once to the nearest Extended.  The reader is the run-time layer's own, so the result
// depends on no C library, no locale and no platform.
#include <optional>
#include <string_view>

#include "rtl/types.h"

namespace rtl {

// The Extended nearest to digits x 10^exponent; of two equally near ones the one with the
// even significand.  `digits` holds only 0 to 9 (empty reads as zero).  A magnitude that
// rounds beyond the largest Extended gives nothing; one too small for the smallest subnormal
// gives zero, as any underflow does.
std::optional<Extended> nearest_extended(std::string_view digits, long long exponent);

}  // namespace rtl
