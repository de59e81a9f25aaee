#pragma once
// Routines on the dynamic integer array.  Each works on the first n elements of the array it
// is given; n is the caller's count and is not compared with the array's length, but the
// array itself refuses an element it does not hold with the range error.
#include "rtl/dynarray.h"
#include "rtl/types.h"

using rtl::Integer;

// Copying an arr copies its handle in spirit: a routine takes it by reference and so works
// on the caller's elements.
using arr = rtl::DynArray<Integer>;

// The sum of a[0] to a[n - 1]; 0 for n <= 0.  The sum is formed in 64 bits, so positive
// elements never add up to a negative sum.
long long ArrSum(Integer n, const arr& a);

// The largest of a[0] to a[n - 1], starting from a[0] whatever n is: for n <= 0 it is a[0],
// and an empty array raises the range error.
Integer ArrMax(Integer n, const arr& a);

// Collects into b, in their order, the elements among a[0] to a[n - 1] that K divides, and
// their number into kol.  b grows one element per multiple found; when none is found, b is
// left as it was passed.  K = 0 raises EDivByZero at the first element.
void ArrMultiples(Integer n, const arr& a, Integer K, arr& b, Integer& kol);

// Sorts a[0] to a[n - 1] ascending by exchanges of neighbours, each pass running down to
// the start; equal neighbours are never exchanged.  Elements from n on are not touched.
void ArrSort(Integer n, arr& a);
