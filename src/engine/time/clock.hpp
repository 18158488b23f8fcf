#pragma once

#include "engine/base/signal.hpp"
#include "engine/time/duration.hpp"

namespace engine {

/// The engine's own time, which moves in fixed steps, and the timers that run on it.
class Clock {
public:
    Duration now() const { return now_; }

    /// Calls `action` `times` times, `period` apart. A timer fires on the first step at or after its time, never in
    /// the step that made it, and catches up when its period is shorter than a step.
    Connection schedule(Owner& owner, Millis period, int times, std::function<void()> action);

    /// Moves on by one step and fires the timers that are due, earliest first.
    void advance();

    /// Once a step, after timers and tweens.
    Signal<> onFrame;

private:
    struct Entry : Registration {
        Duration due{};
        Duration period{};
        int remaining = 1;
        std::function<void()> action;
    };

    Duration now_{};
    std::vector<std::shared_ptr<Entry>> timers_;
};

} // namespace engine
