/*
 * Converts between text and numbers: integers by parse_integer, reals by splitting the text into
 * DecimalParts and handing one digit string and a power of ten to nearest_extended, which rounds
 * once. real_to_text formats from significant_digits in fixed or scientific form. The decimal
 * separator is one file-level Text shared by real_to_text, text_to_real and the accessors, so
 * setting it changes both reading and writing.
 */
#include "rtl/convert.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "rtl/decimal.h"
#include "rtl/digits.h"
#include "rtl/exceptions.h"
#include "rtl/text.h"

namespace rtl {

namespace {

// -1 marks a character that is not a hexadecimal digit.
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The integer syntax after the blanks: sign, then decimal digits or a hexadecimal pattern.
bool parse_integer(std::string_view s, Integer& value) {
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    // The sign comes before the prefix, so "-$10" is valid and "$-10" is not.
    if (s.starts_with('$') || s.starts_with('x') || s.starts_with('X')) {
        s.remove_prefix(1);
    } else if (s.starts_with("0x") || s.starts_with("0X")) {
        s.remove_prefix(2);
    } else {
        if (s.empty()) return false;
        std::int64_t magnitude = 0;
        for (char c : s) {
            if (c < '0' || c > '9') return false;
            magnitude = magnitude * 10 + (c - '0');
            // The bound 2^31 lets "-2147483648" through while stopping long digit runs before the
            // 64-bit sum could overflow; "+2147483648" then fails at the next check.
            if (magnitude > std::int64_t{1} << 31) return false;
        }
        const std::int64_t signed_value = negative ? -magnitude : magnitude;
        if (signed_value > INT32_MAX) return false;
        value = static_cast<Integer>(signed_value);
        return true;
    }
    // Eight hexadecimal digits fill the 32 bits exactly; a ninth is rejected rather than shifted
    // out.
    if (s.empty() || s.size() > 8) return false;
    std::uint32_t pattern = 0;
    for (char c : s) {
        const int d = hex_digit(c);
        if (d < 0) return false;
        pattern = pattern << 4 | static_cast<std::uint32_t>(d);
    }
    // Negation wraps modulo 2^32, so "-$1" gives the same pattern as "$FFFFFFFF".
    if (negative) pattern = 0u - pattern;
    value = static_cast<Integer>(pattern);
    return true;
}

// Shared by real_to_text, text_to_real and the accessors below.
Text separator = ".";

// A decimal number taken apart: each run holds the digits 0 to 9 only, and any of them may
// be empty (an empty exponent is 0).
struct DecimalParts {
    bool negative = false;
    std::string_view integer_digits;
    std::string_view fraction_digits;
    bool negative_exponent = false;
    std::string_view exponent_digits;
};

// Removes the run of decimal digits at the front of s and returns it.
std::string_view take_digits(std::string_view& s) {
    // find_first_not_of gives npos when every character is a digit; the min turns that into the
    // whole length.
    const std::size_t n = std::min(s.find_first_not_of("0123456789"), s.size());
    const std::string_view digits = s.substr(0, n);
    s.remove_prefix(n);
    return digits;
}

// The number rounded once to the nearest Extended.
std::optional<Extended> value_of(const DecimalParts& number) {
    // An exponent this large says all there is to say: the value lies beyond any range.
    constexpr long long kExponentBound = 1'000'000'000'000LL;
    long long exponent = 0;
    for (char c : number.exponent_digits)
        exponent = std::min(exponent * 10 + (c - '0'), kExponentBound);
    if (number.negative_exponent) exponent = -exponent;
    // The fraction digits join the integer digits, so "12.5E1" becomes digits "125" with exponent
    // 1 - 1 = 0, which is 125.
    exponent -= static_cast<long long>(number.fraction_digits.size());
    const std::optional<Extended> magnitude = nearest_extended(
        Text(number.integer_digits).append(number.fraction_digits), exponent);
    if (!magnitude) return std::nullopt;
    return number.negative ? -*magnitude : *magnitude;
}

}  // namespace

Integer text_to_integer(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    Integer value = 0;
    if (start == std::string_view::npos || !parse_integer(text.substr(start), value))
        throw EConvertError("'" + Text(text) + "' is not a valid integer value");
    return value;
}

Text integer_to_text(long long value) { return std::to_string(value); }

Text real_to_text(double value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0) return "0";

    const SignificantDigits d = significant_digits(value);
    int n = 15;
    while (d.digits[n - 1] == '0') --n;
    const std::string_view digits(d.digits.data(), n);
    const int e = d.exponent + 1;  // the value is 0.d1d2...dn x 10^e

    Text result = d.negative ? "-" : "";
    // For 1E15, digits "1" and e = 16 choose this branch and give "1E15"; for 0.0001, e = -3 goes
    // to the next branch and gives "0." plus three zeros plus "1".
    if (e < -3 || e > 15) {
        result += digits[0];
        if (n > 1) (result += separator) += digits.substr(1);
        result += 'E';
        result += std::to_string(e - 1);
    } else if (e <= 0) {
        result += '0';
        result += separator;
        result.append(-e, '0');
        result += digits;
    } else {
        // For 1200, digits "12" and e = 4 give "12" then two zeros; for 1.5, e = 1 gives "1" then
        // the separator and "5".
        result += digits.substr(0, std::min(e, n));
        if (e > n) result.append(e - n, '0');
        if (n > e) (result += separator) += digits.substr(e);
    }
    return result;
}

Extended text_to_real(std::string_view text) {
    std::string_view s = text;
    // Trims blanks at both ends; an all-blank text becomes empty and is rejected by
    // decimal_to_extended.
    s.remove_prefix(std::min(s.find_first_not_of(' '), s.size()));
    s.remove_suffix(s.size() - std::min(s.find_last_not_of(' ') + 1, s.size()));
    const std::optional<Extended> value = decimal_to_extended(s, separator, true);
    if (!value) throw EConvertError("'" + Text(text) + "' is not a valid floating point value");
    return *value;
}

std::optional<Extended> decimal_to_extended(std::string_view s, std::string_view separator,
                                            bool bare_exponent) {
    DecimalParts number;
    if (s.starts_with('+') || s.starts_with('-')) {
        number.negative = s[0] == '-';
        s.remove_prefix(1);
    }
    number.integer_digits = take_digits(s);
    const bool has_separator = s.starts_with(separator);
    if (has_separator) {
        s.remove_prefix(separator.size());
        number.fraction_digits = take_digits(s);
    }
    // A lone separator passes and yields zero, while "E5" with no digit or separator fails here.
    if (number.integer_digits.empty() && !has_separator) return std::nullopt;
    if (s.starts_with('E') || s.starts_with('e')) {
        s.remove_prefix(1);
        if (s.starts_with('+') || s.starts_with('-')) {
            number.negative_exponent = s[0] == '-';
            s.remove_prefix(1);
        }
        number.exponent_digits = take_digits(s);
        // text_to_real passes true, so "2e" reads as 2.
        if (number.exponent_digits.empty() && !bare_exponent) return std::nullopt;
    }
    // Any character left over, a second separator for one, rejects the whole text.
    if (!s.empty()) return std::nullopt;
    return value_of(number);
}

const Text& decimal_separator() { return separator; }

void set_decimal_separator(std::string_view s) {
    // The first character of what the regional settings give, "." when they give none.
    separator = s.empty() ? Text(".") : short_string(s, 1);
}

}  // namespace rtl
