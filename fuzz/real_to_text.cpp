// The two real outputs over raw 64-bit patterns, with "," as the separator when a ninth
// byte is ",": the general format reads back as a double with the same text, and the
// console field is 23 characters holding the fifteen digits of the exact value rounded half
// up, as the C library's exact expansion shows them.
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "fuzz/check.h"
#include "rtl/console.h"
#include "rtl/convert.h"
#include "rtl/exceptions.h"
#include "rtl/floating.h"

using namespace rtl;

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// " d.ddddddddddddddE+dddd", the first position "-" when the sign bit is set.
void check_field(double value) {
    const RealField written = real_field(value);
    const std::string_view field = written.view();
    FUZZ_CHECK(field.size() == 23);
    if (!std::isfinite(value)) {
        const std::string_view word = std::isnan(value) ? "Nan" : value < 0 ? "-Inf" : "+Inf";
        FUZZ_CHECK(field == std::string(23 - word.size(), ' ') + std::string(word));
        return;
    }
    FUZZ_CHECK(field[0] == (std::signbit(value) ? '-' : ' '));
    FUZZ_CHECK(field[2] == '.' && field[17] == 'E');
    FUZZ_CHECK(field[18] == '+' || field[18] == '-');

    // The exact decimal expansion of a double has at most 767 significant digits.
    char exact[800];
    std::snprintf(exact, sizeof exact, "%.780e", std::fabs(value));
    Text digits = Text(1, exact[0]) + Text(exact + 2, 15);  // sixteen digits
    int exponent = std::atoi(std::strchr(exact, 'e') + 1);
    if (digits[15] >= '5') {  // half up
        int i = 14;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits[0] = '1';
            ++exponent;
        }
    }
    if (value == 0) exponent = 0;
    char expected[32];
    std::snprintf(expected, sizeof expected, "%c.%.14sE%c%04d", digits[0], digits.c_str() + 1,
                  exponent < 0 ? '-' : '+', std::abs(exponent));
    FUZZ_CHECK(field.substr(1) == expected);
    for (char c : field.substr(19)) FUZZ_CHECK(is_digit(c));
}

// The text reads back as a double whose text is the same; only the largest doubles, whose
// fifteen digits round up beyond the double range, overflow on the way back.
void check_general_format(double value) {
    const Text text = real_to_text(value);
    if (!std::isfinite(value)) {
        FUZZ_CHECK(text == (std::isnan(value) ? "NAN" : value < 0 ? "-INF" : "INF"));
        return;
    }
    const Extended read = text_to_real(text);
    try {
        FUZZ_CHECK(real_to_text(store(read)) == text);
    } catch (const EOverflow&) {
        FUZZ_CHECK(std::fabs(read) > DBL_MAX);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 8) return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    set_decimal_separator(size > 8 && data[8] == ',' ? "," : ".");
    check_field(value);
    check_general_format(value);
    return 0;
}
