/*
 * Raises EOutOfMemory when a charge would cross the memory budget.
 */
#include "rtl/budget.h"

#include "rtl/exceptions.h"

namespace rtl::detail {

void refuse_over_budget() { throw EOutOfMemory(); }

}  // namespace rtl::detail
