/*
 * Turns loose points into a convex polygon that has some thickness. Points that are not finite are
 * dropped, the rest are wrapped in a hull, and its slight corners are cut off. The two points
 * farthest apart are measured before that cut, because it may leave fewer than three corners, and
 * the thin box is then built along the line between them.
 */
#include "engine/physics/hull.hpp"

#include "engine/base/polygon.hpp"

#include <tuple>

namespace engine {

namespace {

constexpr float kThinnest = 3;
/// A corner that adds less area than this could be lost to rounding inside the solver.
constexpr float kLeastCornerArea = 1;

// Above 0 when the three turn clockwise with y pointing down, 0 when they lie on a line.
float areaOf(Vec2 a, Vec2 b, Vec2 c) {
    return cross(b - a, c - a) / 2;
}

/// Andrew's monotone chain.
std::vector<Vec2> convexHull(std::vector<Vec2> points) {
    std::ranges::sort(points, {}, [](Vec2 p) { return std::tuple(p.x, p.y); });
    if (points.size() < 3) return points;
    std::vector<Vec2> hull;
    for (int half = 0; half < 2; ++half) {
        // Keeps the second half from removing corners that the first one settled.
        const std::size_t start = hull.size();
        for (const Vec2 point : points) {
            while (hull.size() >= start + 2 && areaOf(hull[hull.size() - 2], hull.back(), point) <= 0) hull.pop_back();
            hull.push_back(point);
        }
        // The last point of each half is also the first of the other.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

void dropSlightCorners(std::vector<Vec2>& hull) {
    while (hull.size() >= 3) {
        const std::size_t count = hull.size();
        const auto areaAt = [&](std::size_t i) {
            // Worked out anew after each removal, since that changes the corners next to it.
            return areaOf(hull[(i + count - 1) % count], hull[i], hull[(i + 1) % count]);
        };
        std::size_t slightest = 0;
        for (std::size_t i = 1; i < count; ++i) {
            if (areaAt(i) < areaAt(slightest)) slightest = i;
        }
        if (count <= kMostCorners && areaAt(slightest) >= kLeastCornerArea) return;
        hull.erase(hull.begin() + static_cast<std::ptrdiff_t>(slightest));
    }
}

std::pair<Vec2, Vec2> farthestApart(std::span<const Vec2> points) {
    std::pair<Vec2, Vec2> ends;
    // Below 0, so that even a single point, at distance 0 from itself, is taken as both ends.
    float longest = -1;
    for (const Vec2 a : points) {
        for (const Vec2 b : points) {
            if (distance(a, b) <= longest) continue;
            longest = distance(a, b);
            ends = {a, b};
        }
    }
    return ends;
}

std::vector<Vec2> thinBox(Vec2 from, Vec2 to) {
    const Vec2 middle = (from + to) / 2;
    const float heading = (to - from).angle();
    // Two points 10 apart give a box of 10 by 3, and a single point a square of 3 by 3.
    const Vec2 along = Vec2::polar(std::max(distance(from, to), kThinnest) / 2, heading);
    const Vec2 across = Vec2::polar(kThinnest / 2, heading + 90);
    return {middle - along - across, middle + along - across, middle + along + across, middle - along + across};
}

} // namespace

std::vector<Vec2> solidHull(std::span<const Vec2> points) {
    std::vector<Vec2> hull(points.begin(), points.end());
    // A NaN has no place in an order, so the sort must not meet one.
    std::erase_if(hull, [](Vec2 p) { return !std::isfinite(p.x) || !std::isfinite(p.y); });
    hull = convexHull(std::move(hull));
    const auto [from, to] = farthestApart(hull);
    dropSlightCorners(hull);
    // The least area is that of a triangle 3 high on the longest distance: with ends 20 apart, 30.
    const bool solid = hull.size() >= 3 && signedArea(hull) >= std::max(distance(from, to), kThinnest) * kThinnest / 2;
    return solid ? hull : thinBox(from, to);
}

} // namespace engine
