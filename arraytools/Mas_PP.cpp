/*
 * Implements the array routines as plain index loops over 0 to n - 1, so a count of 0 or less runs
 * no loop step.
 */
#include "Mas_PP.h"

#include <utility>

#include "rtl/floating.h"

long long ArrSum(Integer n, const arr& a) {
    long long s = 0;
    for (Integer i = 0; i < n; ++i) s += a[i];
    return s;
}

Integer ArrMax(Integer n, const arr& a) {
    Integer m = a[0];
    for (Integer i = 0; i < n; ++i)
        if (a[i] > m) m = a[i];
    return m;
}

void ArrMultiples(Integer n, const arr& a, Integer K, arr& b, Integer& kol) {
    kol = 0;
    for (Integer i = 0; i < n; ++i) {
        // The remainder of the most negative Integer by -1 is 0, not an overflow.
        if (rtl::integer_remainder(a[i], K) == 0) {
            b.set_length(kol + 1);
            b[kol] = a[i];
            ++kol;
        }
    }
}

void ArrSort(Integer n, arr& a) {
    if (n < 2) return;
    // Pass i carries a[i + 1] down through the sorted a[0] to a[i]; the inner loop never stops
    // early, so each pass compares all the way to a[0].
    for (Integer i = 0; i <= n - 2; ++i)
        for (Integer j = i; j >= 0; --j)
            if (a[j + 1] < a[j]) std::swap(a[j], a[j + 1]);
}
