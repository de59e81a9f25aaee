#pragma once
// The dynamic array: zero-based elements whose length is set at run time.
#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

#include "rtl/budget.h"
#include "rtl/exceptions.h"

namespace rtl {

namespace detail {
// Every element these programs keep, an Integer or the handle of a row, takes four bytes in
// the 32-bit layout whose limits the programs keep: a length whose size no longer fits in
// a signed 32-bit number of bytes is a range error, whatever memory there is.
inline constexpr std::int64_t kElementBytesIn32Bits = 4;
inline constexpr std::int64_t kLargestSizeIn32Bits = (std::int64_t{1} << 31) - 1;
}  // namespace detail

// The elements are charged to the memory budget for the block that really holds them: its
// capacity at sizeof(T) bytes an element, with what the allocator adds to every block.
template <class T>
class DynArray {
public:
    DynArray() = default;
    DynArray(const DynArray& other) {
        held_.add(block_bytes(other.length()));
        try {
            elements_ = other.elements_;
        } catch (...) {
            held_.release();
            throw;
        }
    }
    DynArray(DynArray&& other) noexcept { swap(other); }
    DynArray& operator=(DynArray other) noexcept {
        swap(other);
        return *this;
    }

    std::int64_t length() const { return static_cast<std::int64_t>(elements_.size()); }
    bool empty() const { return elements_.empty(); }

    // Keeps the elements up to the new length and fills added ones with zero; length 0
    // releases the elements.  A negative length, or one whose size in bytes would not fit
    // in a signed 32-bit number, raises ERangeError; lack of memory, or a block that would
    // cross the memory budget, raise EOutOfMemory.  A failed call changes nothing.
    void set_length(std::int64_t new_length) {
        // Compared as a count, not as a size: new_length * 4 would overflow past 2^61.
        if (new_length < 0 || new_length > kMostElements) throw ERangeError();
        if (new_length == 0) {
            release();
            return;
        }
        const bool cut = new_length < length();
        try {
            if (new_length > capacity()) grow_to(new_length);
            elements_.resize(static_cast<std::size_t>(new_length));
            // What is cut off must really be free again, not kept as spare capacity.
            if (cut) elements_.shrink_to_fit();
        } catch (const std::bad_alloc&) {
            throw EOutOfMemory();
        } catch (const std::length_error&) {
            throw EOutOfMemory();
        }
        held_.replace(block_bytes(capacity()));  // cannot fail: the room was there
    }

    void release() {
        std::vector<T>().swap(elements_);
        held_.release();
    }

    // Reading or writing an element the array does not hold raises ERangeError.
    T& operator[](std::int64_t index) { return elements_[checked(index)]; }
    const T& operator[](std::int64_t index) const { return elements_[checked(index)]; }

    void swap(DynArray& other) noexcept {
        elements_.swap(other.elements_);
        held_.swap(other.held_);
    }

    // What a block of `elements` costs: the allocator keeps each block in steps of 16 bytes
    // with 8 bytes of its own, and 32 bytes at least.
    static std::int64_t block_bytes(std::int64_t elements) {
        if (elements == 0) return 0;
        return std::max<std::int64_t>(32, (elements * kHeldElementBytes + 8 + 15) / 16 * 16);
    }

private:
    // What an element takes in this process's blocks, which the budget is charged for.
    static constexpr std::int64_t kHeldElementBytes = sizeof(T);
    // The most elements a length may have: the size of a longer one does not fit in 32 bits.
    static constexpr std::int64_t kMostElements =
        detail::kLargestSizeIn32Bits / detail::kElementBytesIn32Bits;

    std::int64_t capacity() const { return static_cast<std::int64_t>(elements_.capacity()); }

    // A new block with room for half as much again, so that an array grown one element at a
    // time is copied a bounded number of times.  While the elements move into it, the old
    // block and the new are both held: the budget must have room for the whole new block.
    void grow_to(std::int64_t new_length) {
        const std::int64_t wanted =
            std::min(std::max(new_length, length() + length() / 2), kMostElements);
        ensure_budget_room(block_bytes(wanted));
        elements_.reserve(static_cast<std::size_t>(wanted));
    }

    std::size_t checked(std::int64_t index) const {
        if (index < 0 || index >= length()) throw ERangeError();
        return static_cast<std::size_t>(index);
    }

    std::vector<T> elements_;
    BudgetShare held_;
};

}  // namespace rtl
