#pragma once
// What the form programs' limit cases share: the offscreen form driver, and the outcome of
// a case told from the error boxes it showed.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "forms/testing.h"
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

    // The texts of the error boxes shown since the first `from` ones.
    std::vector<std::string> boxes_since(std::size_t from = 0) const {
        std::vector<std::string> texts;
        for (std::size_t i = from; i < error_boxes().size(); ++i)
            texts.push_back(error_boxes()[i].text);
        return texts;
    }

    // The error boxes' texts when the case showed any, otherwise "result: " and its result.
    std::string outcome(const std::string& result) const {
        if (error_boxes().empty()) return "result: " + result;
        std::string told;
        for (const auto& text : boxes_since()) told += (told.empty() ? "" : " / ") + text;
        return told;
    }
};

}  // namespace limits
