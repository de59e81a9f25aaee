#pragma once
#include "rtl/types.h"

// Euclid's method on remainders: the smaller of the pair divides the larger, and the pair
// of the smaller and the remainder goes on until the remainder is 0.
rtl::Integer Gcd(rtl::Integer a, rtl::Integer b);
