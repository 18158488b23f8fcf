/*
 * Plane geometry on points and polygons: sides of a line, crossings of segments, centring and
 * thinning of outlines. The crossing test builds on findSide() and solves the two line equations
 * only when the segments do cross.
 */
#include "core/libs/geometry.hpp"

namespace pimbella {

using engine::Vec2;

namespace {

constexpr double kParallelBelow = 0.01;

/// a x + b y = c, in doubles: the products of long segments' coordinates are too large for floats.
struct LineEquation {
    LineEquation(Vec2 from, Vec2 to) : a(double{to.y} - from.y), b(double{from.x} - to.x), c(a * from.x + b * from.y) {}

    double a;
    double b;
    double c;
};

} // namespace

Side findSide(Vec2 a, Vec2 b, Vec2 p) {
    return cross(b - a, p - a) > 0 ? Side::Left : Side::Right;
}

std::optional<Vec2> crossPointBetweenSegments(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    // Each segment must have its ends on different sides of the other. An end exactly on the line
    // counts as right, so a mere touch is a crossing only if the other end is on the left.
    if (findSide(p3, p4, p1) == findSide(p3, p4, p2) || findSide(p1, p2, p3) == findSide(p1, p2, p4)) return {};
    const LineEquation first(p1, p2);
    const LineEquation second(p3, p4);
    // This is the cross product of the two directions, so very short segments can fall below the
    // limit as well as parallel ones.
    const double det = first.a * second.b - second.a * first.b;
    if (std::abs(det) < kParallelBelow) return {};
    return Vec2{static_cast<float>((second.b * first.c - first.b * second.c) / det),
                static_cast<float>((first.a * second.c - second.a * first.c) / det)};
}

std::vector<Vec2> normalizePolygon(std::vector<Vec2> polygon, float scale) {
    const Vec2 centre = engine::Box::around(polygon).centre();
    for (Vec2& point : polygon) point = (point - centre) * scale;
    return polygon;
}

std::vector<Vec2> simplifyPolygon(std::span<const Vec2> polygon, std::size_t count) {
    count = std::min(count, polygon.size());
    std::vector<Vec2> kept;
    kept.reserve(count);
    // The stride is rounded down: 4 out of 10 vertices gives a stride of 2 and keeps 0, 2, 4 and
    // 6. With a count of 0 the loop never divides.
    for (std::size_t i = 0; i < count; ++i) kept.push_back(polygon[i * (polygon.size() / count)]);
    return kept;
}

} // namespace pimbella
