#pragma once

#include "engine/base/geometry.hpp"
#include "engine/base/owner.hpp"
#include "engine/physics/physics.hpp"

#include <box2d/box2d.h>

// The inside of the physics world, which only the sources of this folder include.
namespace engine {

inline b2Vec2 toMetres(Vec2 point) {
    return {point.x / kUnitsPerMetre, point.y / kUnitsPerMetre};
}

inline Vec2 toUnits(b2Vec2 point) {
    return Vec2{point.x, point.y} * kUnitsPerMetre;
}

/// Once inactive, its object may be gone, and the solver's body only waits to be destroyed before the next step.
struct BodyState : Registration {
    DisplayObject* object = nullptr;
    b2Body* body = nullptr;
    b2Body* ground = nullptr; ///< The other end of a touch joint.
    b2MouseJoint* joint = nullptr;

    // Where the last step left the object: any difference is somebody else's doing.
    Vec2 position;
    float rotation = 0;
    Vec2 shift; ///< How far that somebody moved it before the last step.
};

} // namespace engine
