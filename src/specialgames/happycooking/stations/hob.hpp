#pragma once

#include "specialgames/happycooking/stations/stationscene.hpp"

namespace pimbella::cooking {

/// A station on the cooker: its ring glows, its sound runs from the start, and its food feels no gravity.
class Hob : public StationScene {
protected:
    Hob(App& app, const SceneSetup& setup, const char* sound, const Prop& back, const Prop& front)
        : StationScene(app, setup, {.gravity = 0, .pictures = {kCooker, kGlow, back, front}}), glow(addCooker()) {
        startMachine(sound, 1000ms);
        addProp(back);
    }

    void didShow() override { glow.tween({.alpha = 1, .time = 3000ms, .ease = thereAndBack, .iterations = kForever}); }

private:
    static constexpr Prop kCooker{"boil/cookerstable.png", {1332, 418}, {0, 280}};
    static constexpr Prop kGlow{"boil/cookeron.png", {468, 272}, {24, 233}};

    Image& addCooker() const {
        addProp(kCooker);
        Image& ring = addProp(kGlow);
        ring.alpha = 0.6F;
        return ring;
    }

    Image& glow;
};

} // namespace pimbella::cooking
