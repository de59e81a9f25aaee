#include "rtl/budget.h"

#include "rtl/exceptions.h"

namespace rtl {

namespace {
std::int64_t in_use = 0;
}

std::int64_t budget_in_use() { return in_use; }

void ensure_budget_room(std::int64_t bytes) {
    if (bytes > kMemoryBudget - in_use) throw EOutOfMemory();
}

void charge_budget(std::int64_t bytes) {
    ensure_budget_room(bytes);
    in_use += bytes;
}

void give_back_budget(std::int64_t bytes) { in_use -= bytes; }

}  // namespace rtl
