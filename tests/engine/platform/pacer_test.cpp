/*
 * Checks that the pacer hands out steps at 30 a second whatever a frame costs, without making up
 * for a long stall.
 */
#include "engine/platform/pacer.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// Runs a loop whose frames each take `cost`, sleeping as told in between.
int stepsInTenSeconds(Millis cost) {
    Pacer pacer;
    int steps = 0;
    for (Duration now = 0s; now < 10s; now += std::max(pacer.untilDue(now), 0ms)) {
        const int due = pacer.takeSteps(now);
        EXPECT_GT(due, 0) << "woke for nothing";
        steps += due;
        now += cost;
    }
    return steps;
}

TEST(Pacer, KeepsThirtyStepsASecondOnFastAndSlowMachines) {
    for (const Millis cost : {1ms, 30ms, 45ms, 60ms}) EXPECT_NEAR(stepsInTenSeconds(cost), 300, 1) << cost.count();
}

TEST(Pacer, ForgetsTheTimeLostInAStall) {
    Pacer pacer;
    pacer.takeSteps(0s);
    EXPECT_EQ(pacer.takeSteps(2s), 1);
    // A step lasts about 33.3 ms, so 30 ms after the last one none is due, and after 34 ms one is.
    EXPECT_EQ(pacer.takeSteps(2s + 30ms), 0);
    EXPECT_EQ(pacer.takeSteps(2s + 34ms), 1);
}

} // namespace
} // namespace engine
