#pragma once
// A list of texts kept one after another in one buffer, with the place where each ends:
// ten million short texts cost little more than their characters.  The list charges the
// memory budget for its characters and kItemBytes for each text, before it allocates.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "rtl/budget.h"

namespace rtl {

class TextList {
public:
    // What a text costs besides its characters: the place where it ends.
    static constexpr std::int64_t kItemBytes = sizeof(std::uint32_t);
    // Within the budget no list can hold more characters than such a place can name.
    static_assert(kMemoryBudget <= std::int64_t{UINT32_MAX});

    TextList() = default;
    TextList(TextList&& other) noexcept;
    TextList& operator=(TextList&& other) noexcept;
    ~TextList();

    std::size_t size() const { return ends_.size; }
    bool empty() const { return ends_.size == 0; }
    std::string_view operator[](std::size_t index) const {
        const std::uint32_t begin = index == 0 ? 0 : ends_.data[index - 1];
        return {chars_.data + begin, ends_.data[index] - begin};
    }
    std::size_t chars() const { return chars_.size; }  // of all texts together

    // What the list holds, in bytes charged to the budget.
    std::int64_t bytes() const { return cost(ends_.size, chars_.size); }

    // Makes room for `items` more texts of `chars` characters in all, or raises
    // EOutOfMemory at once when they would cross the budget, so that a batch too large is
    // refused before any of it is built.  Charges nothing: the texts are charged as they
    // come.  Within the room made, the next push_back and append calls cannot fail.
    void reserve(std::size_t items, std::size_t chars);

    // Each raises EOutOfMemory and changes nothing when the texts would cross the budget.
    void push_back(std::string_view text) {
        charge_budget(cost(1, text.size()));
        if (ends_.size == ends_.capacity || text.size() > chars_.capacity - chars_.size)
            grow_for(text.size());
        if (!text.empty()) std::memcpy(chars_.data + chars_.size, text.data(), text.size());
        chars_.size += text.size();
        ends_.data[ends_.size++] = static_cast<std::uint32_t>(chars_.size);
    }
    void append(const TextList& other);
    // Takes over the texts of `other` with their charge, so that nothing is charged twice;
    // `other` is left empty.  Raises EOutOfMemory and changes neither list when there is no
    // room; after make_room(other.size(), other.chars()) it cannot fail.
    void append(TextList&& other);
    // Grows the storage for `items` more texts of `chars` characters in all, charging and
    // checking nothing: for texts already charged elsewhere, which append() takes over.
    void make_room(std::size_t items, std::size_t chars);

    void clear();  // gives the storage back

private:
    void grow_for(std::size_t chars);  // gives back the charge of the text it cannot hold
    static std::int64_t cost(std::size_t items, std::size_t chars) {
        return static_cast<std::int64_t>(items) * kItemBytes + static_cast<std::int64_t>(chars);
    }

    // A growing block of plain values.  It grows by realloc, which moves a large block by
    // remapping its pages rather than by copying them.
    template <class T>
    struct Block {
        T* data = nullptr;
        std::size_t size = 0, capacity = 0;
        void make_room(std::size_t more);  // raises EOutOfMemory, changing nothing
        void release() noexcept;
    };

    Block<char> chars_;
    Block<std::uint32_t> ends_;
};

}  // namespace rtl
