#pragma once

#include "engine/base/geometry.hpp"

#include <vector>

namespace engine {

/// A static body as a liquid meets it.
struct Obstacle {
    std::vector<Vec2> corners; ///< Convex and clockwise, where they are now.
    Vec2 shift;                ///< How far it has come during this step.
};

} // namespace engine
