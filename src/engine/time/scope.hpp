#pragma once

#include "engine/time/clock.hpp"

namespace engine {

/// An owner that can start timers and per-frame work. Display objects and scenes are scopes; anything else that
/// needs callbacks holds one as a member.
class Scope : public Owner {
public:
    explicit Scope(Clock& clock) : clock_(clock) {}

    Connection after(Millis delay, std::function<void()> action) {
        return clock_.schedule(*this, delay, 1, std::move(action));
    }

    Connection every(Millis period, std::function<void()> action, int times = kForever) {
        return clock_.schedule(*this, period, times, std::move(action));
    }

    Connection everyFrame(std::function<void()> action) { return clock_.onFrame.connect(*this, std::move(action)); }

    Clock& clock() const { return clock_; }

private:
    Clock& clock_;
};

/// One pending action at most: starting it again replaces the earlier one.
class Timer {
public:
    explicit Timer(Scope& scope) : scope_(scope) {}
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { cancel(); }

    void restart(Millis delay, std::function<void()> action) {
        cancel();
        pending_ = scope_.after(delay, std::move(action));
    }

    void cancel() { pending_.cancel(); }
    bool pending() const { return pending_.active(); }

private:
    Scope& scope_;
    Connection pending_;
};

} // namespace engine
