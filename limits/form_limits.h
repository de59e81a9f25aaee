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
    void SetUp() override {
        FormTest::SetUp();
        paint_after_each_action(true);
    }

    // A user going on after the case: a small input and the checks of what the program then
    // shows.  The program's cases that end in normal use give it.
    virtual void use_normally() { ADD_FAILURE() << "no normal use given for this program"; }

    // After a case the program still serves a user who goes on: normal use passes its
    // checks and shows no error box.
    void expect_normal_use_after() {
        const std::size_t before = error_boxes().size();
        use_normally();
        EXPECT_EQ(error_texts(before), std::vector<std::string>{});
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
