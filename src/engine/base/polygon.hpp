#pragma once

#include "engine/base/geometry.hpp"

#include <vector>

namespace engine {

/// Positive when the points run clockwise on screen.
float signedArea(std::span<const Vec2> ring);

bool ringContains(std::span<const Vec2> ring, Vec2 point);

float distanceToSegment(Vec2 point, Vec2 from, Vec2 to);

/// Drops points that repeat their neighbour; in a closed ring the first and the last are neighbours too.
std::vector<Vec2> withoutRepeats(std::span<const Vec2> points, bool closed);

/// Splits a polygon, concave or not, into triangles: three indices into `ring` each. It ends on any input, also on
/// one that crosses itself.
std::vector<std::size_t> triangulate(std::span<const Vec2> ring);

} // namespace engine
