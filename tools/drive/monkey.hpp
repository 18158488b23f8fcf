#pragma once

#include "drive/driver.hpp"
#include "engine/base/random.hpp"

#include <set>

namespace pimbella::drive {

/// Plays like a toddler: taps, drags, scribbles, three fingers at once, tilts, shakes and suspends, aimed mostly at
/// things that listen. It has its own generator, so the same seed plays the same way whatever the app draws.
class Monkey {
public:
    enum class BackKey { No, Yes };

    Monkey(Driver& driver, std::uint64_t seed, BackKey backKey = BackKey::No)
        : driver_(driver), random_(~seed), backKey_(backKey) {}

    /// Gives the scenes that it was in. It leaves with every finger lifted and the device level, and early if its
    /// back key has closed the app.
    std::set<std::string> play(Millis time);

private:
    void act();
    void tap();
    void hammer();
    void drag();
    void scribble();
    void threeFingers();
    void tilt();
    void shake();
    void suspend();

    void pause(int leastSteps, int mostSteps);
    void lift(Vec2 at, int finger);
    bool chance(int percent) { return random_.between(1, 100) <= percent; }
    Vec2 aim();
    Vec2 pointIn(const Box& box);
    Vec2 near(Vec2 point, float reach);
    DisplayObject* pickListener(DisplayObject& object);

    Driver& driver_;
    Random random_;
    BackKey backKey_;
    Millis until_{};
};

} // namespace pimbella::drive
