#pragma once
// The memory budget: what the user asks a program to hold (its dynamic arrays, and the texts
// it puts into its controls: edit boxes, labels, memos, list boxes) may take at most what a
// 32-bit process could address, 2 GiB.  One typed count therefore ends in "Out of memory"
// instead of exhausting the machine.  Every holder charges its storage before allocating it
// and gives it back when it lets the storage go.
#include <cstdint>
#include <utility>

namespace rtl {

inline constexpr std::int64_t kMemoryBudget = std::int64_t{1} << 31;

namespace detail {
inline std::int64_t budget_in_use = 0;  // the one counter of all holders together
[[noreturn]] void refuse_over_budget();
}  // namespace detail

// Bytes charged now.
inline std::int64_t budget_in_use() { return detail::budget_in_use; }

// Raises EOutOfMemory when `bytes` more would cross the budget; charges nothing.
inline void ensure_budget_room(std::int64_t bytes) {
    if (bytes > kMemoryBudget - detail::budget_in_use) detail::refuse_over_budget();
}

// Charges `bytes`, or raises EOutOfMemory and charges nothing when they would cross the
// budget.
inline void charge_budget(std::int64_t bytes) {
    ensure_budget_room(bytes);
    detail::budget_in_use += bytes;
}

inline void give_back_budget(std::int64_t bytes) { detail::budget_in_use -= bytes; }

// What one holder has charged, given back when the holder lets its storage go or ends.
class BudgetShare {
public:
    BudgetShare() = default;
    BudgetShare(const BudgetShare&) = delete;
    BudgetShare& operator=(const BudgetShare&) = delete;
    ~BudgetShare() { release(); }

    std::int64_t bytes() const { return bytes_; }
    // Charges `bytes` more, or raises EOutOfMemory and charges nothing.
    void add(std::int64_t bytes) {
        charge_budget(bytes);
        bytes_ += bytes;
    }
    // The share becomes `bytes`: what it grows by is charged (or refused with EOutOfMemory,
    // changing nothing), what it shrinks by is given back.
    void replace(std::int64_t bytes) { add(bytes - bytes_); }
    void release() { give_back_budget(std::exchange(bytes_, 0)); }
    void swap(BudgetShare& other) noexcept { std::swap(bytes_, other.bytes_); }

private:
    std::int64_t bytes_ = 0;
};

}  // namespace rtl
