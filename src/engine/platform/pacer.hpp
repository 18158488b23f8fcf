#pragma once

#include "engine/time/duration.hpp"

namespace engine {

/// Decides when steps are due in real time. It keeps an exact 30 a second, runs two in a frame on a machine that
/// draws too slowly, and forgets the time lost in a stall, so that nothing on screen jumps.
class Pacer {
public:
    /// How many steps to run now.
    int takeSteps(Duration now) {
        const Duration late = now - due_;
        if (late < Duration::zero()) return 0;
        const int steps = late >= kStep && late < kStall ? 2 : 1;
        due_ = (late < 2 * kStep ? due_ + steps * kStep : now + kStep);
        return steps;
    }

    Millis untilDue(Duration now) const { return std::chrono::ceil<Millis>(due_ - now); }

private:
    static constexpr Duration kStall = 3 * kStep;

    Duration due_{};
};

} // namespace engine
