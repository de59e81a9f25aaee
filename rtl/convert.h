#pragma once
// Conversions between text and numbers, as the form programs make them.  None depends on
// the C library's locale: the only regional setting is the decimal separator below.
#include <optional>
#include <string_view>

#include "rtl/types.h"

namespace rtl {

// Blanks (code 32 only) before, an optional sign, then decimal digits in the Integer range
// or up to eight hexadecimal digits after "$", "x", "X", "0x" or "0X" taken as a 32-bit
// pattern; nothing may follow.  Anything else raises EConvertError
// "'<text>' is not a valid integer value".
Integer text_to_integer(std::string_view text);

// Decimal digits with "-" before a negative value.  Takes 64 bits so that sums formed
// without wrap-around print as they are.
Text integer_to_text(long long value);

// The general format: 15 significant digits, rounded half up, trailing zeros dropped; fixed
// notation for values from 1E-4 up to below 1E15 (decimal exponents -3 to 15 when written
// as 0.d1d2... x 10^E), otherwise d1[.d2...]E[-]exponent.  "INF", "-INF", "NAN".
Text real_to_text(double value);

// Blanks (code 32 only) around, an optional sign, digits, optionally the regional decimal
// separator and more digits, optionally "E" or "e" with an optional sign and digits that may
// be missing ("2e" is 2).  A digit or the separator must be there; the separator alone is 0.
// The value is built in extended precision; storing it in a Real is the caller's step.
// Anything else, and a magnitude beyond the Extended range, raises EConvertError
// "'<text>' is not a valid floating point value".
Extended text_to_real(std::string_view text);

// The decimal syntax that every real reader shares: an optional "+" or "-", digits,
// optionally the separator and more digits (a digit or the separator must be there), and
// optionally "E" or "e" with an optional sign and digits, which may be missing only where
// `bare_exponent` allows it.  The value is rounded once to the nearest Extended, whatever
// the C library's locale says; nothing when the text does not match or its magnitude lies
// beyond the Extended range.  A magnitude too small for an Extended gives zero, as any
// underflow does.
std::optional<Extended> decimal_to_extended(std::string_view text, std::string_view separator,
                                            bool bare_exponent);

// The regional decimal separator: one character, "." until someone sets it.  The form layer
// takes it from the user's locale at start-up and again when the locale changes.
const Text& decimal_separator();
void set_decimal_separator(std::string_view separator);

}  // namespace rtl
