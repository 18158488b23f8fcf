#pragma once

#include "core/prelude.hpp"

namespace pimbella::cooking {

/// A slight tilt counts as none.
inline Vec2 tiltedGravity(float magnitude, float tilt) {
    constexpr float kLevelUpTo = 0.3F;
    if (std::abs(tilt) <= kLevelUpTo) return {0, magnitude};
    return {-tilt * magnitude, magnitude - std::abs(tilt) * magnitude};
}

/// Crockery that slides along the table when it is tilted.
struct Sliding {
    float pSpeed = 0; ///< To the left, in units a reading.

    /// Takes one reading's pull, less friction, and tells whether the object has now left the screen.
    bool slidesOff(DisplayObject& object, float pull) {
        constexpr float kFriction = 0.3F;
        pSpeed += pull;
        pSpeed -= std::clamp(pSpeed, -kFriction, kFriction);
        object.x -= pSpeed;
        return object.x < -object.width() / 2 || object.x > object.engine().screen.width() + object.width() / 2;
    }
};

} // namespace pimbella::cooking
