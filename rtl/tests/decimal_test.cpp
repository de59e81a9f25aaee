/*
 * Checks that nearest_extended reads a digit string and a power of ten as the nearest Extended,
 * using values that lie on or beside a rounding boundary. times_power_of_two writes an integer
 * times a power of two as exact decimal digits, and bits_of splits each result into significand
 * and sign-and-exponent, so whole bit patterns are compared with ==. A tie must go to the even
 * significand, and halfway above the largest Extended gives no value.
 */
#include "rtl/decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace rtl {
namespace {

// An Extended as it lies in memory: the 64-bit significand, then sign and exponent.
struct Bits {
    std::uint64_t significand;
    std::uint16_t sign_exponent;
    bool operator==(const Bits&) const = default;
};

// Copies through a byte array so the ten bytes are read without type punning; any bytes after the
// tenth are ignored.
Bits bits_of(Extended value) {
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &value, sizeof value);
    Bits bits;
    std::memcpy(&bits.significand, bytes, 8);
    std::memcpy(&bits.sign_exponent, bytes + 8, 2);
    return bits;
}

// Lets gtest print a mismatched Bits in hexadecimal, as exponent:significand, then switches the
// stream back to decimal.
std::ostream& operator<<(std::ostream& out, const Bits& bits) {
    return out << std::hex << bits.sign_exponent << ':' << bits.significand << std::dec;
}

// A decimal number as digits and a power of ten.
struct Decimal {
    std::string digits;
    long long exponent;
};

// The decimal digits times a small factor.
void multiply(std::string& digits, std::uint64_t factor) {
    // Works in place from the last digit up; for example, "19" times 5 gives 9 x 5 = 45, so digit
    // 5 and carry 4, then 1 x 5 + 4 = 9, so "95".
    std::uint64_t carry = 0;
    for (auto d = digits.rbegin(); d != digits.rend(); ++d) {
        carry += static_cast<std::uint64_t>(*d - '0') * factor;
        *d = static_cast<char>('0' + carry % 10);
        carry /= 10;
    }
    // Any carry left after the first digit becomes new leading digits.
    for (; carry != 0; carry /= 10)
        digits.insert(digits.begin(), static_cast<char>('0' + carry % 10));
}

// The exact decimal value of the integer times 2^power: a power of two below zero is a
// power of five over the same power of ten.
Decimal times_power_of_two(std::string integer, int power) {
    const int count = power < 0 ? -power : power;
    // 390625 is 5^8 and 256 is 2^8, so each call does eight steps; "3" with power -2 takes two
    // single steps by 5, giving "75" with exponent -2, which is 0.75.
    for (int i = 0; i < count / 8; ++i) multiply(integer, power < 0 ? 390625 : 256);
    for (int i = 0; i < count % 8; ++i) multiply(integer, power < 0 ? 5 : 2);
    return {integer, power < 0 ? power : 0};
}

TEST(NearestExtended, HalfwayBetweenTwoValuesGoesToTheEvenSignificand) {
    struct Case {
        const char* name;
        const char* integer;  // times 2^power is the exact value read
        int power;
        Bits bits;
    };
    const Case cases[] = {
        {"1 + 2^-64, down to 1", "18446744073709551617", -64, {0x8000000000000000, 0x3FFF}},
        {"1 + 3 x 2^-64, up to 1 + 2^-62", "18446744073709551619", -64,
         {0x8000000000000002, 0x3FFF}},
        {"2^64 + 1, down", "18446744073709551617", 0, {0x8000000000000000, 0x403F}},
        {"2^64 + 3, up", "18446744073709551619", 0, {0x8000000000000002, 0x403F}},
        {"2^65 + 3, above halfway by its lowest bit alone, up", "36893488147419103235", 0,
         {0x8000000000000001, 0x4040}},
        {"half the smallest subnormal, down to zero", "1", -16446, {0, 0}},
        {"three halves of it, up to two", "3", -16446, {2, 0}},
        {"between the largest subnormal and the smallest normal, up", "18446744073709551615",
         -16446, {0x8000000000000000, 0x0001}},
        {"just below halfway above the largest value, down to it", "73786976294838206461",
         16318, {0xFFFFFFFFFFFFFFFF, 0x7FFE}},
    };
    for (const auto& c : cases) {
        const Decimal d = times_power_of_two(c.integer, c.power);
        // The optional is empty only when the value is out of range, and none of these cases may
        // be.
        const std::optional<Extended> value = nearest_extended(d.digits, d.exponent);
        ASSERT_TRUE(value) << c.name;
        EXPECT_EQ(bits_of(*value), c.bits) << c.name;
    }
}

TEST(NearestExtended, HalfwayAboveTheLargestValueIsBeyondTheRange) {
    const Decimal d = times_power_of_two("36893488147419103231", 16319);  // (2^65 - 1) x 2^16319
    EXPECT_FALSE(nearest_extended(d.digits, d.exponent));
}

TEST(NearestExtended, ADigitFarBeyondTheHalfwayValueStillRoundsUp) {
    const std::string zeros(20'000, '0');
    // The twenty digits are followed by 20001 more after the point, so the first text is exactly
    // 2^64 + 1 and the second lies above it only in its last digit.
    const auto exponent = -static_cast<long long>(zeros.size()) - 1;
    EXPECT_EQ(bits_of(*nearest_extended("18446744073709551617" + zeros + "0", exponent)),
              (Bits{0x8000000000000000, 0x403F}));
    EXPECT_EQ(bits_of(*nearest_extended("18446744073709551617" + zeros + "1", exponent)),
              (Bits{0x8000000000000001, 0x403F}));
}

TEST(NearestExtended, OneTenthInAllSixtyFourBits) {
    EXPECT_EQ(bits_of(*nearest_extended("1", -1)), (Bits{0xCCCCCCCCCCCCCCCD, 0x3FFB}));
}

}  // namespace
}  // namespace rtl
