// The console reader over a byte buffer: the first byte says, read by read, whether an
// integer or a real is read, the rest is the input.  Every read takes the run its line
// holds and consumes through the line feed that follows (or up to the end, or up to code
// 26, which ends the input for good); it gives 0 for a missing run, the value the form
// programs' conversion gives for the run, or "Invalid numeric input".  The real reader
// differs from the form programs' only in wanting a digit after "E", and its field is 23
// characters.
#include <cfloat>
#include <cmath>
#include <sstream>
#include <streambuf>

#include "fuzz/check.h"
#include "rtl/console.h"
#include "rtl/convert.h"
#include "rtl/exceptions.h"
#include "rtl/floating.h"

using namespace rtl;

namespace {

constexpr char kEndOfInput = 26;

// The input, with the count of what the reader has consumed.
class Input : public std::streambuf {
public:
    explicit Input(std::string_view bytes) {
        char* begin = const_cast<char*>(bytes.data());
        setg(begin, begin, begin + bytes.size());
    }
    std::size_t consumed() const { return static_cast<std::size_t>(gptr() - eback()); }
};

// What one read must do, worked out from the bytes alone.
struct ExpectedRead {
    Text run;
    std::size_t consumed;  // through the end of the run's line
};

ExpectedRead expected_read(std::string_view input, std::size_t at, std::size_t longest) {
    const auto ends = [&](std::size_t i) { return i == input.size() || input[i] == kEndOfInput; };
    while (!ends(at) && static_cast<unsigned char>(input[at]) <= ' ') ++at;
    ExpectedRead read;
    for (; !ends(at) && static_cast<unsigned char>(input[at]) > ' '; ++at)
        if (read.run.size() < longest) read.run += input[at];
    while (!ends(at) && input[at++] != '\n') {}
    read.consumed = at;
    return read;
}

void check_integer_read(ConsoleReader& reader, const ExpectedRead& expected) {
    Integer value;
    try {
        value = reader.read_integer();
    } catch (const EInOutError& e) {
        FUZZ_CHECK(e.message() == "Invalid numeric input");
        FUZZ_CHECK(!expected.run.empty());
        try {
            text_to_integer(expected.run);
            FUZZ_CHECK(!"the form programs read the run");
        } catch (const EConvertError&) {
        }
        return;
    }
    FUZZ_CHECK(value == (expected.run.empty() ? 0 : text_to_integer(expected.run)));
}

bool ends_in_bare_exponent(std::string_view run) {
    if (run.ends_with('+') || run.ends_with('-')) run.remove_suffix(1);
    return run.ends_with('e') || run.ends_with('E');
}

void check_real_read(ConsoleReader& reader, const ExpectedRead& expected) {
    set_decimal_separator(".");
    Real value;
    try {
        value = reader.read_real();
    } catch (const EInOutError& e) {
        FUZZ_CHECK(e.message() == "Invalid numeric input");
        FUZZ_CHECK(!expected.run.empty());
        try {
            text_to_real(expected.run);
            FUZZ_CHECK(ends_in_bare_exponent(expected.run));
        } catch (const EConvertError&) {
        }
        return;
    } catch (const EOverflow& e) {
        FUZZ_CHECK(e.message() == "Floating point overflow");
        FUZZ_CHECK(std::fabs(text_to_real(expected.run)) > DBL_MAX);
        return;
    }
    FUZZ_CHECK(std::isfinite(value));
    if (expected.run.empty()) {
        FUZZ_CHECK(value == 0 && !std::signbit(value));
    } else {
        const Real form_value = store(text_to_real(expected.run));
        FUZZ_CHECK(value == form_value && std::signbit(value) == std::signbit(form_value));
    }
    std::stringbuf line;
    ConsoleWriter(line, false).write(value);
    FUZZ_CHECK(line.str().size() == 23);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const unsigned kinds = data[0];
    const std::string_view bytes = fuzz::text_of(data + 1, size - 1);
    Input input(bytes);
    ConsoleReader reader(input);

    // One read more than the input has lines: the reads at the end give 0.
    std::size_t at = 0;
    for (int i = 0; i < 1000; ++i) {
        const bool real = kinds >> (i % 8) & 1;
        const ExpectedRead expected = expected_read(bytes, at, real ? 64 : 32);
        if (real)
            check_real_read(reader, expected);
        else
            check_integer_read(reader, expected);
        FUZZ_CHECK(input.consumed() == expected.consumed);
        if (expected.run.empty()) break;
        at = expected.consumed;
    }
    return 0;
}
