#pragma once
#include "rtl/types.h"

// The nested root with n square roots: the root of s, then of x plus that root, and so on,
// writing one trace line per root; returns the last root.
rtl::Real NestedRoot(rtl::Integer n, rtl::Real s, rtl::Real x);
