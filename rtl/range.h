#pragma once
// A typed number that its storage cannot hold is refused with the range error, rather than
// cut down to the low bits that fit.
#include "rtl/exceptions.h"
#include "rtl/types.h"

namespace rtl {

inline Integer range_checked(Integer value, Integer low, Integer high) {
    if (value < low || value > high) throw ERangeError();
    return value;
}

}  // namespace rtl
