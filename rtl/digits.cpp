#include "rtl/digits.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace rtl {

namespace {

// Writes |value| in scientific notation with `precision` digits after the point and
// returns the text ("d.ddd...e+XX").  std::to_chars rounds the exact binary value correctly
// and ignores the C library's locale.
std::string_view scientific(double value, int precision, char* buffer, std::size_t size) {
    auto [end, ec] = std::to_chars(buffer, buffer + size, std::fabs(value),
                                   std::chars_format::scientific, precision);
    return {buffer, static_cast<std::size_t>(end - buffer)};
}

// The significant digits (without the point) and the exponent of a scientific text.
void split(std::string_view text, std::string_view& digits_after_first, char& first,
           int& exponent) {
    first = text[0];
    const std::size_t e = text.find('e');
    digits_after_first = text.substr(2, e - 2);
    std::string_view digits = text.substr(e + 1);
    if (digits.starts_with('+')) digits.remove_prefix(1);
    std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
}

}  // namespace

SignificantDigits significant_digits(double value) {
    SignificantDigits result;
    result.negative = std::signbit(value);

    // Eighteen digits decide the rounding unless digits 16 to 18 read "500": only then can
    // the exact value lie on either side of the half, and only the exact expansion (at most
    // 767 significant digits for a double) tells which.
    char buffer[800];
    std::string_view text = scientific(value, 17, buffer, sizeof buffer);
    char first;
    std::string_view rest;
    split(text, rest, first, result.exponent);
    if (rest.substr(14, 3) == "500") {
        text = scientific(value, 780, buffer, sizeof buffer);
        split(text, rest, first, result.exponent);
    }

    result.digits[0] = first;
    for (int i = 1; i < 15; ++i) result.digits[i] = rest[i - 1];
    const bool round_up = rest[14] >= '5';  // the sixteenth digit: a tie goes up
    if (round_up) {
        int i = 14;
        while (i >= 0 && result.digits[i] == '9') result.digits[i--] = '0';
        if (i >= 0) {
            ++result.digits[i];
        } else {
            result.digits[0] = '1';
            ++result.exponent;
        }
    }
    return result;
}

}  // namespace rtl
