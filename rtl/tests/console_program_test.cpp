/*
 * Checks that RecursionLevel bounds the recursion depth on the deep stack, and that
 * run_on_deep_stack passes the body's exception on to its caller.
 */
#include "rtl/console_program.h"

#include <gtest/gtest.h>

#include "rtl/exceptions.h"

namespace rtl {
namespace {

// Each call holds one RecursionLevel, so descend(n) opens n levels and returns n.
int descend(int levels) {
    const RecursionLevel level;
    return levels == 1 ? 1 : 1 + descend(levels - 1);
}

TEST(RecursionLevel, LetsTheBoundThroughAndStopsTheLevelBeyond) {
    run_on_deep_stack([] {
        EXPECT_EQ(descend(kMaxRecursionDepth), kMaxRecursionDepth);
        EXPECT_THROW(descend(kMaxRecursionDepth + 1), EStackOverflow);
        // The levels the failure unwound are closed again.
        EXPECT_EQ(descend(kMaxRecursionDepth), kMaxRecursionDepth);
    });
}

TEST(RunOnDeepStack, RethrowsWhatTheBodyThrows) {
    EXPECT_THROW(run_on_deep_stack([] { throw EDivByZero(); }), EDivByZero);
}

}  // namespace
}  // namespace rtl
