#include "rtl/convert.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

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
    using namespace std::string_view_literals;
    const std::string_view bad[] = {
        "", " ", "-", "+", "12 ", "1 2", "\t5", "5\t", "1.5", "1,5", "1e3", "abc",
        "2147483648", "-2147483649", "99999999999999999999", "$", "0x", "x",
        "$123456789",  // nine hexadecimal digits
        "$G", "--1", "+-1", "0x-1", "１",
        "\0"sv, "5\0"sv, "\0" "5"sv,  // the message keeps the NUL and what follows it
    };
    for (const std::string_view text : bad) {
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
        {0.7 + 0.1, "0,8"},  // 0.79999999999999993: the carry through the nines stops at the 7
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

class TextToReal : public ::testing::Test {
protected:
    ~TextToReal() override { set_decimal_separator("."); }

    // The text with every "." replaced by the given separator.
    static std::string with_separator(std::string text, char separator) {
        for (char& c : text)
            if (c == '.') c = separator;
        return text;
    }

    static void expect_invalid(const std::string& text) {
        try {
            const Extended value = text_to_real(text);
            ADD_FAILURE() << "read '" << text << "' as " << value;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.message(), "'" + text + "' is not a valid floating point value");
        }
    }
};

struct TextToRealCase {
    const char* text;  // with "." where the separator goes
    Extended value;
};

TEST_F(TextToReal, ReadsNumbersWithTheRegionalSeparator) {
    const TextToRealCase cases[] = {
        {"0", 0},
        {"4", 4},
        {"4.5", 4.5L},
        {"-2.5", -2.5L},
        {"+5", 5},
        {"  6  ", 6},      // blanks around are skipped
        {" -3", -3},
        {"007.50", 7.5L},
        {".5", 0.5L},
        {"5.", 5},
        {".", 0},          // the separator alone
        {"-.", 0},
        {".e7", 0},
        {"2e", 2},         // the exponent's digits may be missing
        {"2E+", 2},
        {"2e-", 2},
        {"2E3", 2000},
        {"2e+3", 2000},
        {"25e-1", 2.5L},
        {"1.5E0002", 150},
        {"0.1", 0.1L},     // rounded to extended, not to double
        {"123456789012345678901234567890", 123456789012345678901234567890.0L},
        {"1E400", 1E400L},  // beyond a double, within extended
        {"-5E307", -5E307L},
        {"1E4932", 1E4932L},
        {"1E-400", 1E-400L},
        {"1E-5000", 0},     // below extended: underflow gives zero
        {"-0.000000001E-4990", 0},
        {"0E99999999999999999999", 0},
    };
    for (char separator : {'.', ','}) {
        set_decimal_separator(std::string(1, separator));
        for (const auto& c : cases) {
            const std::string text = with_separator(c.text, separator);
            EXPECT_EQ(text_to_real(text), c.value) << text;
        }
    }
}

TEST_F(TextToReal, RefusesEverythingElseNamingTheTextAsTyped) {
    using namespace std::string_view_literals;
    const std::string_view bad[] = {
        "", " ", "-", "+", "e5", "E", "-e", "1 2", "1. 5", "1 e5", "1e 5", "\t5", "5\t",
        "1.2.3", "1e5.0", "1e5e5", "--1", "+-1", "1e--1", "abc", "1a", "0x10", "$10",
        "INF", "NAN", "1_000", "１",
        "1E4933", "-1E5000", "1E99999999999999999999",  // beyond the extended range
        "100000000000000000000000000000E4910",
        "\0"sv, "2.5\0"sv, "\0" "2.5"sv,
    };
    for (char separator : {'.', ','}) {
        set_decimal_separator(std::string(1, separator));
        for (const std::string_view text : bad)
            expect_invalid(with_separator(std::string(text), separator));
    }
}

TEST_F(TextToReal, TakesOnlyTheCurrentSeparatorAndNoDigitGrouping) {
    expect_invalid("2,5");
    expect_invalid("1,000.5");
    expect_invalid("1 000");
    set_decimal_separator(",");
    expect_invalid("2.5");
    expect_invalid("1.000,5");
    expect_invalid("1 000");
    EXPECT_EQ(text_to_real("2,5"), 2.5L);
    set_decimal_separator("٫");  // a separator of more than one byte in UTF-8
    EXPECT_EQ(text_to_real(real_to_text(2.5)), 2.5L);
}

TEST_F(TextToReal, IgnoresTheCLibraryLocale) {
    // A Qt application sets the C library's locale from the user's, whose decimal point may
    // be a comma; the conversion must not notice.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    const char* comma_locales[] = {"ru_RU.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.CP1251",
                                   "Russian_Russia.1251"};  // the last one as Windows names it
    const char* chosen = nullptr;
    for (const char* name : comma_locales)
        if (std::setlocale(LC_ALL, name) && *std::localeconv()->decimal_point == ',') {
            chosen = name;
            break;
        }
    if (!chosen) {
        std::setlocale(LC_ALL, saved.c_str());
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    EXPECT_EQ(text_to_real("2.5"), 2.5L);
    EXPECT_EQ(text_to_real("0.1"), 0.1L);
    expect_invalid("2,5");
    std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
}  // namespace rtl
