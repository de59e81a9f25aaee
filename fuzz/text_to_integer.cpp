// Text to integer: every text gives an Integer or the conversion error that names it as
// typed; what was read writes back to a text that reads as the same Integer, in decimal and
// in hexadecimal.
#include <cstdio>

#include "fuzz/check.h"
#include "rtl/convert.h"
#include "rtl/exceptions.h"

using namespace rtl;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::text_of(data, size);
    Integer value;
    try {
        value = text_to_integer(text);
    } catch (const EConvertError& e) {
        FUZZ_CHECK(e.message() == "'" + Text(text) + "' is not a valid integer value");
        return 0;
    }
    FUZZ_CHECK(text_to_integer(integer_to_text(value)) == value);
    char hexadecimal[16];
    std::snprintf(hexadecimal, sizeof hexadecimal, "$%X", static_cast<unsigned>(value));
    FUZZ_CHECK(text_to_integer(hexadecimal) == value);
    return 0;
}
