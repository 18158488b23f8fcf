#pragma once

#include "engine/base/geometry.hpp"
#include "engine/storage/jsonfwd.hpp"

#include <string>
#include <vector>

namespace pimbella {

/// An outline's file. Its points are measured from the centre of the outline's box.
struct TraceShapeData {
    std::string mask; ///< The picture of the band in which the finger must stay.
    std::vector<std::vector<engine::Vec2>> paths;
};

/// What is malformed is left empty.
TraceShapeData parseTraceShape(const engine::Json& file);

/// Whether a finger is heading more than a right angle away from `way`. It is only judged once its path is long enough
/// to have a heading, and it has had some `moves` since the last point to find its way.
bool isHeadingAway(std::span<const engine::Vec2> fingerPath, int moves, engine::Vec2 way);

} // namespace pimbella
