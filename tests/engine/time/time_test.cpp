/*
 * These tests step time by hand, so each result is exact and none depends on the real clock. The
 * fixture's run plays the part of the engine's loop: the clock moves and fires its timers, then
 * tweens move, then the frame signal is sent. Scope owns the work started through it, and most of
 * the tests count callbacks in calls or follow a tweened float.
 */
#include "engine/time/scope.hpp"
#include "engine/time/tweens.hpp"

#include <gmock/gmock.h>

#include <optional>

namespace engine {
namespace {

using testing::ElementsAre;

struct Time : testing::Test {
    // The order matters to the tests: a timer's callback can still stop tweens and frame listeners
    // before their turn in the same step.
    void run(int steps) {
        for (int i = 0; i < steps; ++i) {
            clock.advance();
            tweens.advance();
            clock.onFrame.emit();
        }
    }

    Clock clock;
    Tweens tweens{clock};
    Scope scope{clock};
    std::vector<int> calls;
    float value = 0;
};

// A step is a thirtieth of a second, about 33.3 ms. Rounded to 33 ms, thirty steps would reach
// only 990 ms and the timer would be late.
TEST_F(Time, ASecondIsExactlyThirtySteps) {
    scope.after(1000ms, [&] { calls.push_back(1); });
    run(29);
    EXPECT_TRUE(calls.empty());
    run(1);
    EXPECT_THAT(calls, ElementsAre(1));
}

TEST_F(Time, TimersFireEarliestFirstCatchUpAndNeverInTheStepThatMadeThem) {
    scope.after(25ms, [&] {
        calls.push_back(25);
        scope.after(0ms, [&] { calls.push_back(0); });
    });
    scope.every(
        10ms, [&] { calls.push_back(10); }, 4);
    // One step reaches 33.3 ms, so the timers due at 10, 20, 25 and 30 ms all fire, in that order.
    // The zero timer made at 25 has to wait for the next step, where it comes before the last
    // repeat, due at 40.
    run(1);
    EXPECT_THAT(calls, ElementsAre(10, 10, 25, 10));
    run(5);
    EXPECT_THAT(calls, ElementsAre(10, 10, 25, 10, 0, 10));
}

TEST_F(Time, WorkEndsWithItsOwnerEvenFromInsideItsOwnCallback) {
    std::optional<Scope> brief(clock);
    brief->every(10ms, [&] {
        // The first call destroys the scope that owns this very callback. The repeats at 20 and 30
        // ms are dropped, and so are the frame listener and the tween, although their turn in this
        // step was still to come.
        calls.push_back(1);
        brief.reset();
    });
    brief->everyFrame([&] { calls.push_back(2); });
    tweens.start(*brief, {{&value, 1}}, {});
    run(3);
    EXPECT_THAT(calls, ElementsAre(1));
    EXPECT_EQ(value, 0);
}

TEST_F(Time, ListenersMayBeReplacedDuringDispatch) {
    Signal<> signal;
    signal.connect(scope, [&] {
        // This drops the running listener and the one after it, yet the lambda still uses its
        // captures below, so the signal must keep it alive until it returns. The new listener
        // waits for the next emit.
        signal.clear();
        signal.connect(scope, [&] { calls.push_back(3); });
        calls.push_back(1);
    });
    signal.connect(scope, [&] { calls.push_back(2); });
    signal.emit();
    signal.emit();
    EXPECT_THAT(calls, ElementsAre(1, 3));
}

TEST_F(Time, ATweenReadsItsStartAfterItsDelayAndRepeatsFromThere) {
    // The value is 0 now but 10 when the delay ends, and the tween must start from 10.
    tweens.start(scope, {{&value, 40}},
                 {.time = 1000ms,
                  .delay = 1000ms,
                  .iterations = 2,
                  .onStart = [&] { value = 10; },
                  .onComplete = [&] { calls.push_back(1); }});
    // 30 steps of delay and 15 of movement: halfway from 10 to 40 is 25.
    run(45);
    EXPECT_FLOAT_EQ(value, 25);
    // Step 70 is 10 steps into the second round, which starts from 10 again: 10 + 30 / 3 = 20.
    run(25);
    EXPECT_FLOAT_EQ(value, 20);
    run(20);
    EXPECT_EQ(value, 40);
    // Completion is told once, after the last round, and not once a round.
    EXPECT_THAT(calls, ElementsAre(1));
}

TEST_F(Time, ACancelledTweenStaysWhereItIsAndDoesNotComplete) {
    float other = 0;
    tweens.start(scope, {{&value, 30}}, {.time = 1000ms, .tag = "fry", .onComplete = [&] { calls.push_back(1); }});
    tweens.start(scope, {{&other, 30}}, {.time = 1000ms});
    // Both tweens move 1 a step. The tagged one stops at 10, the other at 20, and the last 20
    // steps would have taken either to 30.
    run(10);
    tweens.cancelTagged("fry");
    run(10);
    tweens.cancel(scope);
    run(20);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_FLOAT_EQ(other, 20);
    EXPECT_TRUE(calls.empty());
}

TEST(Easings, RunFromStartToTargetWithoutJumps) {
    for (const Easing ease : std::initializer_list<Easing>{
             linear, inQuad, outQuad, inOutQuad, outInQuad, inQuint, inBack, outBack, inOutBack, outInBack, inElastic,
             outElastic, inOutElastic, outInElastic, inBounce, outBounce, inOutBounce, outInBounce}) {
        EXPECT_NEAR(ease(0), 0, 1e-5);
        EXPECT_NEAR(ease(1), 1, 1e-5);
        // Neighbouring samples may differ by 0.02, twenty times the pace of a straight line, which
        // leaves room for steep and bouncing curves but not for a break.
        for (int i = 0; i < 1000; ++i) ASSERT_NEAR(ease(i / 1000.0F), ease((i + 1) / 1000.0F), 0.02);
    }
    // Kept out of the loop because it ends where it began and peaks halfway.
    EXPECT_NEAR(thereAndBack(0.5F), 1, 1e-5);
    EXPECT_NEAR(thereAndBack(1), 0, 1e-5);
}

} // namespace
} // namespace engine
