/*
 * Reads an outline's mask and point lists from JSON, and judges from a finger's latest positions
 * whether it runs against a given direction.
 */
#include "core/booksystem/sceneitems/games/tracerules.hpp"

#include "engine/storage/json.hpp"

#include <numeric>

namespace pimbella {

using engine::Json;
using engine::Vec2;

namespace {
constexpr std::size_t kHeadingPoints = 10;
constexpr int kFreeMoves = 30;
} // namespace

TraceShapeData parseTraceShape(const Json& file) {
    TraceShapeData data{.mask = engine::textOf(file, "mask")};
    for (const Json& points : engine::memberOf(file, "paths")) {
        std::vector<Vec2>& path = data.paths.emplace_back();
        for (const Json& point : points) path.push_back({engine::numberOf(point, "x"), engine::numberOf(point, "y")});
    }
    return data;
}

bool isHeadingAway(std::span<const Vec2> fingerPath, int moves, Vec2 way) {
    // Eleven positions and 31 moves are the least that get judged, so `last` below has its ten
    // points.
    if (fingerPath.size() <= kHeadingPoints || moves <= kFreeMoves) return false;
    const auto recent = fingerPath.last(kHeadingPoints);
    const Vec2 mean = std::accumulate(recent.begin(), recent.end(), Vec2{}) / kHeadingPoints;
    // For x running from 0 to 9 the mean is 4.5 and the difference +4.5, so a `way` of (-1, 0)
    // gives -4.5 and true.
    return dot(recent.back() - mean, way) < 0;
}

} // namespace pimbella
