#pragma once
#include "rtl/types.h"

// 1/k + 1/(k+1) + ... up to and including the first term not greater than eps, added from
// the smallest term up.
rtl::Real TailSum(rtl::Integer k, rtl::Real eps);
