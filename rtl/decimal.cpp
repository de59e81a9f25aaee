#include "rtl/decimal.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rtl {

namespace {

// An unsigned integer of any size: 32-bit limbs, least significant first, no zero limb on
// top.  Only what the reader needs.
class Natural {
public:
    explicit Natural(std::uint32_t value = 0) {
        if (value != 0) limbs_.push_back(value);
    }

    bool is_zero() const { return limbs_.empty(); }

    std::size_t bit_length() const {
        if (limbs_.empty()) return 0;
        return 32 * (limbs_.size() - 1) + static_cast<std::size_t>(std::bit_width(limbs_.back()));
    }

    bool bit(std::size_t i) const {
        return i / 32 < limbs_.size() && (limbs_[i / 32] >> (i % 32) & 1) != 0;
    }

    bool any_bit_below(std::size_t n) const {
        const std::size_t whole = std::min(n / 32, limbs_.size());
        for (std::size_t i = 0; i < whole; ++i)
            if (limbs_[i] != 0) return true;
        return whole < limbs_.size() && n % 32 != 0 &&
               (limbs_[whole] & ((std::uint32_t{1} << (n % 32)) - 1)) != 0;
    }

    void multiply_add(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (std::uint32_t& limb : limbs_) {
            carry += std::uint64_t{limb} * factor;
            limb = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
        trim();
    }

    void shift_left(std::size_t bits) {
        if (is_zero()) return;
        if (const unsigned rest = bits % 32; rest != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t& limb : limbs_) {
                const std::uint32_t out = limb >> (32 - rest);
                limb = limb << rest | carry;
                carry = out;
            }
            if (carry != 0) limbs_.push_back(carry);
        }
        limbs_.insert(limbs_.begin(), bits / 32, 0);
    }

    friend bool operator<(const Natural& a, const Natural& b) {
        if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size();
        return std::lexicographical_compare(a.limbs_.rbegin(), a.limbs_.rend(),
                                            b.limbs_.rbegin(), b.limbs_.rend());
    }

    // *this -= smaller, which must not exceed *this.
    void subtract(const Natural& smaller) {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::int64_t d = std::int64_t{limbs_[i]} - borrow -
                             (i < smaller.limbs_.size() ? std::int64_t{smaller.limbs_[i]} : 0);
            borrow = d < 0;
            limbs_[i] = static_cast<std::uint32_t>(d + (borrow << 32));
        }
        trim();
    }

private:
    void trim() {
        while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    }

    std::vector<std::uint32_t> limbs_;
};

void multiply_by_power_of_five(Natural& n, long long power) {
    constexpr std::uint32_t kFiveToThe13 = 1'220'703'125;
    for (; power >= 13; power -= 13) n.multiply_add(kFiveToThe13, 0);
    for (; power > 0; --power) n.multiply_add(5, 0);
}

// The Extended format: a 64-bit significand with its leading bit explicit; the smallest
// normal value is 2^-16382, the least significant bit of a subnormal weighs 2^-16445, and
// every value lies below 2^16384.
constexpr int kSignificandBits = 64;
constexpr long long kLowestBit = -16445;
constexpr long long kTopBitLimit = 16384;

// Decimal powers of the first significant digit outside which no rounding is needed: from
// 10^4933 on everything is beyond the largest Extended (about 1.19 x 10^4932), below 10^-4952
// everything is less than half the smallest subnormal (about 3.65 x 10^-4951).
constexpr long long kHighestPower = 4932;
constexpr long long kLowestPower = -4952;

// Each value lying halfway between two Extended values is a binary fraction with at most
// 11 515 significant decimal digits.  Digits beyond those can only tell whether the number
// lies above such a value, so past this many only whether any of them is not 0 matters.
constexpr std::size_t kDecisiveDigits = 12'000;

}  // namespace

std::optional<Extended> nearest_extended(std::string_view digits, long long exponent) {
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.empty()) return Extended{0};
    const long long leading_power = exponent + static_cast<long long>(digits.size()) - 1;
    if (leading_power > kHighestPower) return std::nullopt;
    if (leading_power < kLowestPower) return Extended{0};

    // Only the decisive digits are read exactly; `beyond` says whether the rest is not 0.
    const std::size_t kept = std::min(digits.size(), kDecisiveDigits);
    const bool beyond = digits.find_first_not_of('0', kept) != std::string_view::npos;
    std::string_view exact = digits.substr(0, kept);
    exponent += static_cast<long long>(digits.size() - kept);
    while (exact.back() == '0') {
        exact.remove_suffix(1);
        ++exponent;
    }

    // value = numerator / denominator x 2^binary_exponent, as 10^e = 5^e x 2^e.
    Natural numerator;
    for (std::size_t at = 0; at < exact.size(); at += 9) {
        const std::string_view chunk = exact.substr(at, 9);
        std::uint32_t chunk_value = 0, scale = 1;
        for (char c : chunk) {
            chunk_value = chunk_value * 10 + static_cast<std::uint32_t>(c - '0');
            scale *= 10;
        }
        numerator.multiply_add(scale, chunk_value);
    }
    Natural denominator(1);
    multiply_by_power_of_five(exponent >= 0 ? numerator : denominator, std::abs(exponent));
    long long binary_exponent = exponent;

    // Scale the quotient to 66 or 67 bits: the 64 of the significand, the rounding bit and
    // one to spare.
    const long long scale = 66 + static_cast<long long>(denominator.bit_length()) -
                            static_cast<long long>(numerator.bit_length());
    if (scale >= 0)
        numerator.shift_left(static_cast<std::size_t>(scale));
    else
        denominator.shift_left(static_cast<std::size_t>(-scale));
    binary_exponent -= scale;

    Natural quotient;
    for (int bit = 66; bit >= 0; --bit) {
        Natural shifted = denominator;
        shifted.shift_left(static_cast<std::size_t>(bit));
        const bool set = !(numerator < shifted);
        if (set) numerator.subtract(shifted);
        quotient.multiply_add(2, set ? 1 : 0);
    }
    const bool inexact = beyond || !numerator.is_zero();

    // Round to the bit that the format keeps, fewer bits for a subnormal.
    const long long length = static_cast<long long>(quotient.bit_length());
    const long long lowest_bit =
        std::max(binary_exponent + length - kSignificandBits, kLowestBit);
    const auto drop = static_cast<std::size_t>(lowest_bit - binary_exponent);  // at least 2
    std::uint64_t significand = 0;
    for (long long i = length - 1; i >= static_cast<long long>(drop); --i)
        significand = significand << 1 | (quotient.bit(static_cast<std::size_t>(i)) ? 1 : 0);
    const bool half = quotient.bit(drop - 1);
    const bool above_half = inexact || quotient.any_bit_below(drop - 1);
    long long weight = lowest_bit;
    if (half && (above_half || (significand & 1) != 0) && ++significand == 0) {
        significand = std::uint64_t{1} << 63;
        ++weight;
    }
    if (significand == 0) return Extended{0};
    if (weight + static_cast<long long>(std::bit_width(significand)) > kTopBitLimit)
        return std::nullopt;
    return std::ldexp(static_cast<Extended>(significand), static_cast<int>(weight));
}

}  // namespace rtl
