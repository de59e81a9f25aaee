#pragma once
// For tests of the memory budget: pretends that the rest of the program holds all of the
// budget but the given number of bytes, for as long as the object lives.
#include <cstdint>

#include "rtl/budget.h"

namespace rtl::testing {

class BudgetLeft {
public:
    explicit BudgetLeft(std::int64_t bytes) : others_(kMemoryBudget - bytes - budget_in_use()) {
        charge_budget(others_);
    }
    ~BudgetLeft() { give_back_budget(others_); }
    BudgetLeft(const BudgetLeft&) = delete;
    BudgetLeft& operator=(const BudgetLeft&) = delete;

private:
    std::int64_t others_;
};

}  // namespace rtl::testing
