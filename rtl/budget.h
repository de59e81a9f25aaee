#pragma once
// The memory budget: what the user asks a program to hold (its dynamic arrays, the items of
// its list boxes and the lines of its memos) may take at most what a 32-bit process could
// address, 2 GiB.  One typed count therefore ends in "Out of memory" instead of exhausting
// the machine.  Every holder charges its storage before allocating it and gives it back
// when it lets the storage go.
#include <cstdint>

namespace rtl {

inline constexpr std::int64_t kMemoryBudget = std::int64_t{1} << 31;

// Bytes charged now, by all holders together.
std::int64_t budget_in_use();

// Raises EOutOfMemory when `bytes` more would cross the budget; charges nothing.
void ensure_budget_room(std::int64_t bytes);

// Charges `bytes`, or raises EOutOfMemory and charges nothing when they would cross the
// budget.
void charge_budget(std::int64_t bytes);

void give_back_budget(std::int64_t bytes);

}  // namespace rtl
