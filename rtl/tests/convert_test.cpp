#include "rtl/convert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "rtl/exceptions.h"

namespace rtl {
namespace {

struct IntegerCase {
    const char* text;
    Integer value;
};

TEST(TextToInteger, AcceptsDecimalAndHexadecimalForms) {
    const IntegerCase cases[] = {
        {"0", 0},
        {"42", 42},
        {"-17", -17},
        {"+5", 5},
        {"  12", 12},              // blanks before are skipped
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"$10", 16},
        {"x1F", 31},
        {"X1f", 31},
        {"0x18", 24},
        {"0XfF", 255},
        {"$7FFFFFFF", INT32_MAX},
        {"$80000000", INT32_MIN},  // a 32-bit pattern: the top bit makes it negative
        {"$FFFFFFFF", -1},
        {"-$10", -16},
        {"  -0x10", -16},
    };
    for (const auto& c : cases) EXPECT_EQ(text_to_integer(c.text), c.value) << c.text;
}

TEST(TextToInteger, RefusesEverythingElseNamingTheTextAsTyped) {
    const char* bad[] = {
        "", " ", "-", "+", "12 ", "1 2", "\t5", "5\t", "1.5", "1,5", "1e3", "abc",
        "2147483648", "-2147483649", "99999999999999999999", "$", "0x", "x",
        "$123456789",  // nine hexadecimal digits
        "$G", "--1", "+-1", "0x-1", "１",
    };
    for (const char* text : bad) {
        try {
            text_to_integer(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.message(), "'" + std::string(text) + "' is not a valid integer value");
            EXPECT_EQ(e.class_name(), "EConvertError");
        }
    }
}

TEST(IntegerToText, WritesPlainDecimalDigits) {
    EXPECT_EQ(integer_to_text(0), "0");
    EXPECT_EQ(integer_to_text(-5), "-5");
    EXPECT_EQ(integer_to_text(INT32_MIN), "-2147483648");
    EXPECT_EQ(integer_to_text(2147483648LL), "2147483648");
}

class RealToText : public ::testing::Test {
protected:
    ~RealToText() override { set_decimal_separator("."); }
};

struct RealCase {
    double value;
    const char* text;  // with "," as the separator
};

TEST_F(RealToText, GeneralFormatWithFifteenDigits) {
    set_decimal_separator(",");
    const RealCase cases[] = {
        {2.5, "2,5"},
        {1.0 / 3, "0,333333333333333"},
        {2.0 / 3, "0,666666666666667"},
        {0.0001, "0,0001"},
        {0.000123, "0,000123"},
        {0.00001, "1E-5"},
        {1e15, "1E15"},
        {1.5e20, "1,5E20"},
        {999999999999999.0, "999999999999999"},
        {999999999999999.5, "1E15"},             // the carry makes 16 digits: exponent form
        {562949953421312.5, "562949953421313"},  // a tie at the sixteenth digit goes up
        {0.0, "0"},
        {-0.0, "0"},
        {4.0, "4"},
        {100.0, "100"},
        {-1234.5, "-1234,5"},
        {13.0 / 3, "4,33333333333333"},
        {2.6457513110645907, "2,64575131106459"},
        {-2.5e-10, "-2,5E-10"},
        {1.7976931348623157e308, "1,79769313486232E308"},
        {5e-324, "4,94065645841247E-324"},
        {2.655527401295255, "2,65552740129525"},  // reads ...25500 at 18 digits, below half
        {299.5224996457315, "299,522499645732"},  // reads ...31500 at 18 digits, above half
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
        {std::nan(""), "NAN"},
    };
    for (const auto& c : cases) EXPECT_EQ(real_to_text(c.value), c.text) << c.value;
}

TEST_F(RealToText, UsesTheRegionalSeparator) {
    EXPECT_EQ(real_to_text(2.5), "2.5");
    set_decimal_separator(",");
    EXPECT_EQ(real_to_text(2.5), "2,5");
    set_decimal_separator("٫x");  // only the first character counts
    EXPECT_EQ(real_to_text(2.5), "2٫5");
    set_decimal_separator("");  // none given: the point
    EXPECT_EQ(real_to_text(2.5), "2.5");
}

}  // namespace
}  // namespace rtl
