/*
 * Checks that significant_digits turns a double into a sign, fifteen decimal digits rounded half
 * up from its exact value, and the power of ten of the leading digit, including zero's sign and a
 * carry that moves the exponent up.
 */
#include "rtl/digits.h"

#include <gtest/gtest.h>

#include <string>

namespace rtl {
namespace {

// Joins sign, digits and exponent into one string, so a single comparison checks all three fields.
std::string shown(const SignificantDigits& d) {
    return (d.negative ? "-" : "+") + std::string(d.digits.begin(), d.digits.end()) + "e" +
           std::to_string(d.exponent);
}

TEST(SignificantDigits, RoundsTheExactValueHalfUp) {
    const struct {
        double value;
        const char* digits;
    } cases[] = {
        {1.5, "+150000000000000e0"},
        {-0.25, "-250000000000000e-1"},
        {0.0, "+000000000000000e0"},
        {-0.0, "-000000000000000e0"},
        {2.0 / 3, "+666666666666667e-1"},
        {1.4142135623730951, "+141421356237310e0"},  // sixteenth digit 5: up
        {3.4142135623730949, "+341421356237309e0"},  // sixteenth digit 4: down
        {9.999999999999998, "+100000000000000e1"},  // a carry raises the exponent
        {562949953421312.5, "+562949953421313e14"},
        {0.1, "+100000000000000e-1"},
    };
    for (const auto& c : cases) EXPECT_EQ(shown(significant_digits(c.value)), c.digits) << c.value;
}

}  // namespace
}  // namespace rtl
