// Text to real, with "," as the regional separator when the first byte is ",", otherwise
// ".": every text gives a value or the conversion error that names it as typed.  A value is
// the one the C library reads from the same number, rounded to the nearest Extended;
// storing it gives that value as a double, or "Floating point overflow" exactly where the
// double range ends.
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "fuzz/check.h"
#include "rtl/convert.h"
#include "rtl/exceptions.h"
#include "rtl/floating.h"

using namespace rtl;

namespace {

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

    Extended value;
    try {
        value = text_to_real(text);
    } catch (const EConvertError& e) {
        FUZZ_CHECK(e.message() == "'" + Text(text) + "' is not a valid floating point value");
        return 0;
    }

    // The separator alone, with or without a sign and an exponent, is zero; the C library
    // wants a digit.
    const Text number = c_library_syntax(text, separator);
    long double expected = number.starts_with('-') ? -0.0L : 0.0L;
    errno = 0;
    const std::string_view mantissa =
        std::string_view(number).substr(0, number.find_first_of("eE"));
    if (mantissa.find_first_of("0123456789") != std::string_view::npos) {
        char* end;
        expected = std::strtold(number.c_str(), &end);
        FUZZ_CHECK(end == number.c_str() + number.size());
    }
    FUZZ_CHECK(std::isfinite(expected));
    // Below the Extended range the value is zero, as any underflow gives.
    FUZZ_CHECK(value == expected ||
               (errno == ERANGE && value == 0 && std::fabs(expected) < LDBL_MIN));
    FUZZ_CHECK(std::signbit(value) == std::signbit(expected));

    const double expected_double = static_cast<double>(expected);
    try {
        const Real stored = store(value);
        FUZZ_CHECK(stored == expected_double);
    } catch (const EOverflow& e) {
        FUZZ_CHECK(std::isinf(expected_double));
        FUZZ_CHECK(e.message() == "Floating point overflow");
    }
    return 0;
}
