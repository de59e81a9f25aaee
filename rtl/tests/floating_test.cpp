#include "rtl/floating.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "rtl/exceptions.h"

namespace rtl {
namespace {

TEST(Store, RoundsToDoubleAndReportsOverflow) {
    EXPECT_EQ(store(2.5L), 2.5);
    EXPECT_EQ(store(1.0L / 3), 1.0 / 3);
    EXPECT_EQ(store(static_cast<Extended>(DBL_MAX)), DBL_MAX);
    EXPECT_THROW(store(static_cast<Extended>(DBL_MAX) * 2), EOverflow);
    EXPECT_THROW(store(-1e400L), EOverflow);
    EXPECT_EQ(store(1e-400L), 0.0);                     // too small: zero, no message
    EXPECT_EQ(store(4e-320L), 4e-320);                  // subnormal
    EXPECT_THROW(store(std::nanl("")), EInvalidOp);
}

TEST(ExtendedPrecision, IntermediatesCarryMoreThanADouble) {
    // 2^53 + 1 is not a double, but the sum with its small part survives in extended
    // precision until it is stored.
    const Extended big = 9007199254740992.0L;
    EXPECT_EQ(store((big + 1) - big), 1.0);
}

TEST(SquareRoot, NegativeOperandIsAnInvalidOperation) {
    EXPECT_EQ(store(square_root(9)), 3.0);
    EXPECT_TRUE(std::signbit(store(square_root(-0.0L))));
    try {
        square_root(-1);
        ADD_FAILURE();
    } catch (const EInvalidOp& e) {
        EXPECT_EQ(e.message(), "Invalid floating point operation");
    }
}

TEST(Divide, ZeroDivisorAndOverflowRaise) {
    EXPECT_EQ(store(divide(1, 4)), 0.25);
    EXPECT_THROW(divide(1, 0), EZeroDivide);
    EXPECT_THROW(divide(0, 0), EInvalidOp);
    // A quotient beyond the Extended range is an overflow, not an infinity.
    EXPECT_EQ(divide(LDBL_MAX, 1), LDBL_MAX);
    EXPECT_THROW(divide(LDBL_MAX, 0.5L), EOverflow);
    EXPECT_THROW(divide(-1, LDBL_MIN / 4), EOverflow);
    EXPECT_EQ(EZeroDivide().message(), "Floating point division by zero");
}

TEST(IntegerDivision, TruncatesAndRefusesZero) {
    EXPECT_EQ(integer_divide(7, 2), 3);
    EXPECT_EQ(integer_divide(-7, 2), -3);
    EXPECT_EQ(integer_remainder(-7, 2), -1);  // the sign of the dividend
    EXPECT_EQ(integer_remainder(7, -2), 1);
    EXPECT_EQ(integer_remainder(INT32_MIN, -1), 0);
    EXPECT_EQ(integer_divide(INT32_MIN, -1), INT32_MIN);
    try {
        integer_remainder(5, 0);
        ADD_FAILURE();
    } catch (const EDivByZero& e) {
        EXPECT_EQ(e.message(), "Division by zero");
        EXPECT_EQ(e.class_name(), "EDivByZero");
    }
}

}  // namespace
}  // namespace rtl
