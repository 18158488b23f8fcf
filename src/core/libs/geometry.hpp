#pragma once

#include "engine/base/geometry.hpp"

#include <optional>
#include <vector>

namespace pimbella {

enum class Side { Left, Right };

/// The side of the line through `a` and `b` on which `p` lies. A point on the line counts as right.
Side findSide(engine::Vec2 a, engine::Vec2 b, engine::Vec2 p);

/// Where the segment from `p1` to `p2` crosses the one from `p3` to `p4`.
std::optional<engine::Vec2> crossPointBetweenSegments(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3,
                                                      engine::Vec2 p4);

/// The polygon with its bounding box centred on the origin, then scaled.
std::vector<engine::Vec2> normalizePolygon(std::vector<engine::Vec2> polygon, float scale = 1);

/// At most `count` of the vertices, from the first on, at an even stride.
std::vector<engine::Vec2> simplifyPolygon(std::span<const engine::Vec2> polygon, std::size_t count);

} // namespace pimbella
