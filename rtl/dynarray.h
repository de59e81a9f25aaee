#pragma once
// The dynamic array: zero-based elements whose length is set at run time.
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
inline constexpr std::int64_t kElementBytes = 4;
inline constexpr std::int64_t kLargestSize = (std::int64_t{1} << 31) - 1;
}  // namespace detail

// The elements are charged to the memory budget at sizeof(T) bytes each.

template <class T>
class DynArray {
public:
    DynArray() = default;
    DynArray(const DynArray& other) {
        charge_budget(other.bytes());
        try {
            elements_ = other.elements_;
        } catch (...) {
            give_back_budget(other.bytes());
            throw;
        }
    }
    DynArray(DynArray&& other) noexcept : elements_(std::move(other.elements_)) {
        other.elements_.clear();
    }
    DynArray& operator=(DynArray other) noexcept {
        swap(other);
        return *this;
    }
    ~DynArray() { give_back_budget(bytes()); }

    std::int64_t length() const { return static_cast<std::int64_t>(elements_.size()); }
    bool empty() const { return elements_.empty(); }

    // Keeps the elements up to the new length and fills added ones with zero; length 0
    // releases the elements.  A negative length, or one whose size in bytes would not fit
    // in a signed 32-bit number, raises ERangeError; lack of memory, or added elements that
    // would cross the memory budget, raise EOutOfMemory.  A failed call changes nothing.
    void set_length(std::int64_t new_length) {
        if (new_length < 0 || new_length * detail::kElementBytes > detail::kLargestSize)
            throw ERangeError();
        if (new_length == 0) {
            release();
            return;
        }
        const std::int64_t added = (new_length - length()) * kElementSize;
        if (added > 0) ensure_budget_room(added);
        try {
            elements_.resize(static_cast<std::size_t>(new_length));
        } catch (const std::bad_alloc&) {
            throw EOutOfMemory();
        } catch (const std::length_error&) {
            throw EOutOfMemory();
        }
        if (added > 0) {
            charge_budget(added);  // cannot fail: the room was there before the resize
        } else {
            // The share given back must really be free again, not kept as spare capacity.
            elements_.shrink_to_fit();
            give_back_budget(-added);
        }
    }

    void release() {
        give_back_budget(bytes());
        std::vector<T>().swap(elements_);
    }

    // Reading or writing an element the array does not hold raises ERangeError.
    T& operator[](std::int64_t index) { return elements_[checked(index)]; }
    const T& operator[](std::int64_t index) const { return elements_[checked(index)]; }

    void swap(DynArray& other) noexcept { elements_.swap(other.elements_); }

private:
    static constexpr std::int64_t kElementSize = sizeof(T);
    std::int64_t bytes() const { return length() * kElementSize; }
    std::size_t checked(std::int64_t index) const {
        if (index < 0 || index >= length()) throw ERangeError();
        return static_cast<std::size_t>(index);
    }

    std::vector<T> elements_;
};

}  // namespace rtl
