#pragma once
// The matrix and the vector procedures of flatmatrix, kept apart from the window.
#include "rtl/dynarray.h"
#include "rtl/types.h"

using rtl::Integer;

using vec = rtl::DynArray<Integer>;  // indexed from 0
using matr = rtl::DynArray<vec>;     // a list of rows, each a vec of its own

// The stored matrix and its counts, shared by every click until the program ends.
namespace UnitPP {
inline matr Matrix;
inline Integer m = 0;  // row count, as last converted
inline Integer n = 0;  // column count, as last converted
}  // namespace UnitPP

// The largest (smallest) of elements 0 to count - 1 of v and the position of its first
// occurrence.  The search starts from v[0], which must exist: an empty v is a range error.
void VecMax(Integer count, const vec& v, Integer& largest, Integer& position);
void VecMin(Integer count, const vec& v, Integer& smallest, Integer& position);
