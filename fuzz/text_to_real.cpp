// Text to real, with "," as the regional separator when the first byte is ",", otherwise
// ".".  A text the reader accepts must be a number as the form programs define it, and one
// it refuses must not be, or must lie beyond the Extended range; a refusal names the text as
// typed.  A value is the one the C library reads from the same number, rounded to the
// nearest Extended, subnormals and zeros with their sign included; storing it gives that
// value as a double, or "Floating point overflow" exactly where the double range ends.
#include <cmath>
#include <cstdlib>

#include "fuzz/check.h"
#include "rtl/convert.h"
#include "rtl/exceptions.h"
#include "rtl/floating.h"

using namespace rtl;

namespace {

// The syntax, as a machine of its own: blanks (code 32 only), an optional sign, digits,
// optionally the separator and more digits, optionally "E" or "e" with an optional sign
// and digits that may be missing, blanks.  A digit or the separator must be there.
bool is_number(std::string_view text, char separator) {
    enum State { kLead, kSign, kDigits, kFraction, kE, kExponent, kTrail, kWrong };
    State state = kLead;
    for (const char c : text) {
        const bool digit = c >= '0' && c <= '9';
        const bool sign = c == '+' || c == '-';
        const bool e = c == 'E' || c == 'e';
        const bool blank = c == ' ';
        const bool point = c == separator;
        switch (state) {
        case kLead:
            state = blank ? kLead : sign ? kSign : digit ? kDigits : point ? kFraction : kWrong;
            break;
        case kSign:
            state = digit ? kDigits : point ? kFraction : kWrong;
            break;
        case kDigits:
            state = digit ? kDigits : point ? kFraction : e ? kE : blank ? kTrail : kWrong;
            break;
        case kFraction:
            state = digit ? kFraction : e ? kE : blank ? kTrail : kWrong;
            break;
        case kE:
            state = sign || digit ? kExponent : blank ? kTrail : kWrong;
            break;
        case kExponent:
            state = digit ? kExponent : blank ? kTrail : kWrong;
            break;
        case kTrail:
            state = blank ? kTrail : kWrong;
            break;
        case kWrong:
            return false;
        }
    }
    return state != kLead && state != kSign && state != kWrong;
}

// The number as the C library reads it: no blanks around, "." as the separator, and a bare
// "E" with its sign dropped (the C library would stop before it).
Text c_library_syntax(std::string_view text, char separator) {
    const std::size_t first = text.find_first_not_of(' ');
    text = text.substr(first, text.find_last_not_of(' ') + 1 - first);
    Text number(text);
    for (char& c : number)
        if (c == separator) c = '.';
    if (number.ends_with('+') || number.ends_with('-')) number.pop_back();
    if (number.ends_with('e') || number.ends_with('E')) number.pop_back();
    return number;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char separator = data[0] == ',' ? ',' : '.';
    set_decimal_separator(std::string_view(&separator, 1));
    const std::string_view text = fuzz::text_of(data + 1, size - 1);
    const bool number = is_number(text, separator);

    // The separator alone, with or without a sign and an exponent, is zero; the C library
    // wants a digit.
    long double expected = 0;
    if (number) {
        const Text digits = c_library_syntax(text, separator);
        expected = digits.starts_with('-') ? -0.0L : 0.0L;
        const std::string_view mantissa =
            std::string_view(digits).substr(0, digits.find_first_of("eE"));
        if (mantissa.find_first_of("0123456789") != std::string_view::npos) {
            char* end;
            expected = std::strtold(digits.c_str(), &end);
            FUZZ_CHECK(end == digits.c_str() + digits.size());
        }
    }

    Extended value;
    try {
        value = text_to_real(text);
    } catch (const EConvertError& e) {
        FUZZ_CHECK(e.message() == "'" + Text(text) + "' is not a valid floating point value");
        FUZZ_CHECK(!number || std::isinf(expected));
        return 0;
    }
    FUZZ_CHECK(number);
    FUZZ_CHECK(std::isfinite(expected));
    FUZZ_CHECK(value == expected);
    FUZZ_CHECK(std::signbit(value) == std::signbit(expected));

    const double expected_double = static_cast<double>(expected);
    try {
        const Real stored = store(value);
        FUZZ_CHECK(stored == expected_double);
        FUZZ_CHECK(std::signbit(stored) == std::signbit(expected_double));
    } catch (const EOverflow& e) {
        FUZZ_CHECK(std::isinf(expected_double));
        FUZZ_CHECK(e.message() == "Floating point overflow");
    }
    return 0;
}
