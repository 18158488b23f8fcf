#pragma once

#include "engine/base/geometry.hpp"

#include <vector>

namespace engine {

inline constexpr std::size_t kMostCorners = 8;

/// A shape that the solver can take, from any points at all: their convex hull, clockwise, cut down to the
/// `kMostCorners` corners that matter most. A sliver, a line or a single point gives a thin box in its place.
std::vector<Vec2> solidHull(std::span<const Vec2> points);

} // namespace engine
