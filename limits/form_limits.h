#pragma once
// What the form programs' limit cases share: the offscreen form driver, and the outcome of
// a case told from the error boxes it showed.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "testing/form_test.h"
#include "limits/limits.h"

namespace limits {

inline constexpr const char* kOutOfMemory = "Out of memory.";

class FormLimits : public forms::testing::FormTest {
protected:
    // As the message loop does after each action, the form then paints what changed: a text
    // too long for the toolkit fails when it is laid out, not when it is set.
    static void click(QAbstractButton* button) {
        FormTest::click(button);
        process_events();
    }
    template <class Box>
    static void type_into(Box* box, std::string_view text) {
        FormTest::type_into(box, text);
        process_events();
    }

    // The error boxes' texts when the case showed any, then what the form shows.
    std::string outcome(const std::string& result) const {
        std::string told;
        for (const auto& text : error_texts()) {
            // A box may name a typed text of megabytes: its start is enough, cut between
            // characters.
            std::size_t cut = std::min<std::size_t>(text.size(), 60);
            while (cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
                --cut;
            told += text.substr(0, cut) + (cut < text.size() ? "..." : "") + " / ";
        }
        return told + "result: " + result;
    }
};

}  // namespace limits
