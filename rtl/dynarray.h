#pragma once
// The dynamic array: zero-based elements whose length is set at run time.
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

#include "rtl/exceptions.h"

namespace rtl {

namespace detail {
// Every element these programs keep, an Integer or the handle of a row, takes four bytes in
// the 32-bit layout whose limits the programs keep: a length whose size no longer fits in
// a signed 32-bit number of bytes is a range error, whatever memory there is.
inline constexpr std::int64_t kElementBytes = 4;
inline constexpr std::int64_t kLargestSize = (std::int64_t{1} << 31) - 1;

// Bytes held by all dynamic arrays together.  A program may hold at most what a 32-bit
// process can address (2 GiB); beyond it set_length reports "Out of memory" rather than
// letting one typed count exhaust the machine.
std::int64_t& bytes_in_use();
inline constexpr std::int64_t kMemoryLimit = std::int64_t{1} << 31;
}  // namespace detail

template <class T>
class DynArray {
public:
    DynArray() = default;
    DynArray(const DynArray& other) : elements_(other.elements_) { account(size()); }
    DynArray(DynArray&& other) noexcept : elements_(std::move(other.elements_)) {
        other.elements_.clear();
    }
    DynArray& operator=(DynArray other) noexcept {
        swap(other);
        return *this;
    }
    ~DynArray() { account(-size()); }

    std::int64_t length() const { return static_cast<std::int64_t>(elements_.size()); }
    bool empty() const { return elements_.empty(); }

    // Keeps the elements up to the new length and fills added ones with zero; length 0
    // releases the elements.  A negative length, or one whose size in bytes would not fit
    // in a signed 32-bit number, raises ERangeError; lack of memory raises EOutOfMemory.
    // A failed call changes nothing.
    void set_length(std::int64_t new_length) {
        if (new_length < 0 || new_length * detail::kElementBytes > detail::kLargestSize)
            throw ERangeError();
        if (new_length == 0) {
            release();
            return;
        }
        const std::int64_t added = new_length - length();
        if (added > 0 && detail::bytes_in_use() + added * static_cast<std::int64_t>(sizeof(T)) >
                             detail::kMemoryLimit)
            throw EOutOfMemory();
        try {
            elements_.resize(static_cast<std::size_t>(new_length));
        } catch (const std::bad_alloc&) {
            throw EOutOfMemory();
        } catch (const std::length_error&) {
            throw EOutOfMemory();
        }
        account(added);
    }

    void release() {
        account(-size());
        std::vector<T>().swap(elements_);
    }

    // Reading or writing an element the array does not hold raises ERangeError.
    T& operator[](std::int64_t index) { return elements_[checked(index)]; }
    const T& operator[](std::int64_t index) const { return elements_[checked(index)]; }

    void swap(DynArray& other) noexcept { elements_.swap(other.elements_); }

private:
    std::int64_t size() const { return length(); }
    static void account(std::int64_t count) {
        detail::bytes_in_use() += count * static_cast<std::int64_t>(sizeof(T));
    }
    std::size_t checked(std::int64_t index) const {
        if (index < 0 || index >= length()) throw ERangeError();
        return static_cast<std::size_t>(index);
    }

    std::vector<T> elements_;
};

}  // namespace rtl
