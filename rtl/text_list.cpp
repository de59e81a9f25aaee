#include "rtl/text_list.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "rtl/exceptions.h"

namespace rtl {

template <class T>
void TextList::Block<T>::make_room(std::size_t more) {
    if (more <= capacity - size) return;
    // Half as much again as is held, so that texts added one by one are copied a bounded
    // number of times.
    const std::size_t wanted = std::max(size + more, size + size / 2);
    void* grown = std::realloc(data, wanted * sizeof(T));
    if (!grown) throw EOutOfMemory();
    data = static_cast<T*>(grown);
    capacity = wanted;
}

template <class T>
void TextList::Block<T>::release() noexcept {
    std::free(data);
    *this = {};
}

TextList::TextList(TextList&& other) noexcept
    : chars_(std::exchange(other.chars_, {})), ends_(std::exchange(other.ends_, {})) {}

TextList& TextList::operator=(TextList&& other) noexcept {
    TextList gone(std::move(*this));
    chars_ = std::exchange(other.chars_, {});
    ends_ = std::exchange(other.ends_, {});
    return *this;
}

TextList::~TextList() { clear(); }

void TextList::reserve(std::size_t items, std::size_t chars) {
    ensure_budget_room(cost(items, chars));
    make_room(items, chars);
}

void TextList::grow_for(std::size_t chars) {
    try {
        make_room(1, chars);
    } catch (...) {
        give_back_budget(cost(1, chars));
        throw;
    }
}

void TextList::append(const TextList& other) {
    const std::size_t items = other.size(), chars = other.chars();
    const std::int64_t added = cost(items, chars);
    charge_budget(added);
    try {
        make_room(items, chars);
    } catch (...) {
        give_back_budget(added);
        throw;
    }
    if (chars > 0) std::memcpy(chars_.data + chars_.size, other.chars_.data, chars);
    const auto offset = static_cast<std::uint32_t>(chars_.size);
    for (std::size_t i = 0; i < items; ++i) ends_.data[ends_.size + i] = offset + other.ends_.data[i];
    chars_.size += chars;
    ends_.size += items;
}

void TextList::append(TextList&& other) {
    if (empty()) {
        *this = std::move(other);
        return;
    }
    make_room(other.size(), other.chars());
    // The texts change lists with their charge: given back by the one, charged by the other.
    const std::int64_t moved = other.bytes();
    give_back_budget(moved);
    append(std::as_const(other));  // cannot fail: the room is made and the charge is free
    other.chars_.release();
    other.ends_.release();
}

void TextList::make_room(std::size_t items, std::size_t chars) {
    ends_.make_room(items);
    chars_.make_room(chars);
}

void TextList::clear() {
    give_back_budget(bytes());
    chars_.release();
    ends_.release();
}

}  // namespace rtl
