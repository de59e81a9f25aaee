#include "rtl/console.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "rtl/exceptions.h"

namespace rtl {
namespace {

TEST(RealField, FifteenDigitsRoundedHalfUpWithAFourDigitExponent) {
    const struct {
        double value;
        const char* field;
    } cases[] = {
        {1.5, " 1.50000000000000E+0000"},
        {-0.25, "-2.50000000000000E-0001"},
        {0.0, " 0.00000000000000E+0000"},
        {-0.0, "-0.00000000000000E+0000"},
        {2.0 / 3, " 6.66666666666667E-0001"},
        {1e-5, " 1.00000000000000E-0005"},
        // An exact tie at the sixteenth digit goes up, away from the even digit.
        {562949953421312.5, " 5.62949953421313E+0014"},
        {-562949953421312.5, "-5.62949953421313E+0014"},
        // Carries through every digit raise the exponent, across zero too.
        {9.999999999999998, " 1.00000000000000E+0001"},
        {0.99999999999999995, " 1.00000000000000E+0000"},
        // ... and stop at the first digit when it is below 9.
        {1.9999999999999998, " 2.00000000000000E+0000"},
        {DBL_MAX, " 1.79769313486232E+0308"},
        {std::numeric_limits<double>::denorm_min(), " 4.94065645841247E-0324"},
        {INFINITY, "                   +Inf"},
        {-INFINITY, "                   -Inf"},
        {NAN, "                    Nan"},
    };
    for (const auto& c : cases) EXPECT_EQ(real_field(c.value).view(), c.field) << c.value;
}

// What a read gives, as text: the value (a real with all its digits and its sign bit, so
// that -0 differs from 0) or the class name of what the read raised.
std::string shown(Integer value) { return std::to_string(value); }
std::string shown(Real value) {
    std::ostringstream text;
    text.precision(17);
    text << value << (std::signbit(value) ? " (sign bit set)" : "");
    return text.str();
}

struct Expected {
    std::string shown;
    Expected(Integer value) : shown(rtl::shown(value)) {}
    Expected(Real value) : shown(rtl::shown(value)) {}
    Expected(const char* class_name) : shown(class_name) {}
};

// An input, what reading one number from it gives, and what it leaves for the next read.
struct ReadCase {
    std::string input;
    Expected expected;
    std::string rest;
};

template <class Value>
void expect_reads(const std::vector<ReadCase>& cases, Value (ConsoleReader::*read)()) {
    for (const auto& c : cases) {
        std::stringbuf source(c.input);
        ConsoleReader reader(source);
        std::string got;
        try {
            got = shown((reader.*read)());
        } catch (const Exception& e) {
            got = e.class_name();
        }
        EXPECT_EQ(got, c.expected.shown) << '"' << c.input << '"';
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(&source), {}), c.rest)
            << '"' << c.input << '"';
    }
}

TEST(ConsoleReader, ReadsARealAndDiscardsTheRestOfItsLine) {
    const std::string long_zeros(61, '0');
    expect_reads(
        {
            {"0.1\nnext", 0.1, "next"},
            {"\r\n\n \t0.1 whatever follows\r\nnext", 0.1, "next"},
            {"1 e5x\nnext", 1.0, "next"},
            {".1", 0.1, ""},
            {"+0.1\n", 0.1, ""},
            {"1E-1", 0.1, ""},
            {"-2.5e-1", -0.25, ""},
            {"5.", 5.0, ""},
            {"1e+3", 1000.0, ""},
            {".", 0.0, ""},
            {"-.", -0.0, ""},
            {"-0", -0.0, ""},
            // The run is cut at 64 characters; what follows goes with the line.
            {"0." + long_zeros + "1" + "999\nnext", 1e-62, "next"},
            // Converted in extended precision, then stored: the double nearest its extended
            // value, zero below the range, an overflow above it.
            {"1.7976931348623158e308", DBL_MAX, ""},
            {"1e-400", 0.0, ""},
            {"-1e-5000", -0.0, ""},
            {"1.797693134862316e308\nnext", "EOverflow", "next"},
            {"-1e400", "EOverflow", ""},
            // Beyond the extended range it is no number at all.
            {"1e5000\nnext", "EInOutError", "next"},
            // The end of the input, or code 26, before a number reads as zero.
            {"", 0.0, ""},
            {" \r\n\n", 0.0, ""},
            {"\x1a"
             "0.1\n",
             0.0, "\x1a"
                  "0.1\n"},
            {"2\x1a"
             "5\n",
             2.0, "\x1a"
                  "5\n"},
        },
        &ConsoleReader::read_real);
}

TEST(ConsoleReader, RejectsARunThatIsNoRealAfterDiscardingItsLine) {
    std::vector<ReadCase> cases;
    for (const char* run : {"0,1", "abc", "0.1abc", "e5", "+", "-", "1e", "1e+", "1.2.3", "--1",
                            "$10", "0x1p3", "inf", "nan"})
        cases.push_back({std::string(run) + " more\nnext", "EInOutError", "next"});
    expect_reads(cases, &ConsoleReader::read_real);
}

TEST(ConsoleReader, ReadsAnIntegerInDecimalOrHexadecimal) {
    expect_reads(
        {
            {"12\nnext", 12, "next"},
            {"\n\n  -2147483648 18\r\nnext", INT32_MIN, "next"},
            {"+2147483647", 2147483647, ""},
            {"$10", 16, ""},
            {"x1f", 31, ""},
            {"X1F", 31, ""},
            {"0x18", 24, ""},
            {"0X18", 24, ""},
            {"-$10", -16, ""},
            {"$FFFFFFFF", -1, ""},
            {"$80000000", INT32_MIN, ""},
            // The run is cut at 32 characters.
            {std::string(31, '0') + "12\nnext", 1, "next"},
            {"", 0, ""},
            {"\x1a", 0, "\x1a"},
            {"2147483648\nnext", "EInOutError", "next"},
            {"-2147483649", "EInOutError", ""},
            {"$100000000", "EInOutError", ""},
            {"12.0", "EInOutError", ""},
            {"1e3", "EInOutError", ""},
            {"12abc rest\nnext", "EInOutError", "next"},
            {"0x", "EInOutError", ""},
            {"+", "EInOutError", ""},
        },
        &ConsoleReader::read_integer);
}

TEST(ConsoleReader, ReadLineDiscardsOneLineOnly) {
    std::stringbuf source("first line\r\nsecond\n");
    ConsoleReader reader(source);
    reader.read_line();
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(&source), {}), "second\n");
}

// A sink that keeps what it was handed in and what has been flushed on.
class RecordingSink : public std::stringbuf {
public:
    std::string flushed;

protected:
    int sync() override {
        flushed = str();
        return 0;
    }
};

TEST(ConsoleWriter, WritesTextIntegersAndFieldsWithCrLf) {
    RecordingSink sink;
    ConsoleWriter writer(sink, false);
    std::stringbuf no_input;
    ConsoleReader reader(no_input);
    const ConsoleRedirect redirect(reader, writer);
    write_line("nod ", Integer{-2147483647 - 1}, " i ", Integer{0}, "->", 1.5);
    EXPECT_EQ(sink.str(), "nod -2147483648 i 0-> 1.50000000000000E+0000\r\n");
}

TEST(ConsoleWriter, PromptsAndReadsHandOnEverythingWrittenBefore) {
    RecordingSink sink;
    ConsoleWriter writer(sink, false);
    std::stringbuf input("7\n");
    ConsoleReader reader(input);
    const ConsoleRedirect redirect(reader, writer);

    write_prompt("a=");
    EXPECT_EQ(sink.flushed, "a=");
    write_line("done");
    EXPECT_EQ(sink.flushed, "a=");
    EXPECT_EQ(read_integer(), 7);
    EXPECT_EQ(sink.flushed, "a=done\r\n");
}

TEST(ConsoleWriter, FlushesEveryLineWhenAskedTo) {
    RecordingSink sink;
    ConsoleWriter writer(sink, true);
    writer.write("i=");
    writer.write(Integer{1});
    EXPECT_EQ(sink.flushed, "");
    writer.end_line();
    EXPECT_EQ(sink.flushed, "i=1\r\n");
}

}  // namespace
}  // namespace rtl
