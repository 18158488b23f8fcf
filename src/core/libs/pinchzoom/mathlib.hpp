#pragma once

#include "core/prelude.hpp"

// Angles are in degrees, clockwise from the x axis.
namespace pimbella {

inline float lengthOf(Vec2 a, Vec2 b) {
    return distance(a, b);
}

/// The direction of `b`, seen from `a`.
inline float angleBetweenPoints(Vec2 a, Vec2 b) {
    return (b - a).angle();
}

/// How far `a` lies beyond `b`, from -180 to 180.
inline float smallestAngleDiff(float a, float b) {
    return std::remainder(a - b, 360.0F);
}

inline Vec2 rotateAboutPoint(Vec2 point, Vec2 centre, float degrees) {
    return degrees == 0 ? point : Transform::placed(centre, degrees, {1, 1}).apply(point - centre);
}

} // namespace pimbella
