#include "engine/render/paths.hpp"

#include "engine/base/polygon.hpp"

namespace engine {

namespace {

// A sharp corner's point is cut short at this many half-widths.
constexpr float kMitreLimit = 2;

Vec2 leftOf(Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float length = along.length();
    return length > 0 ? Vec2{along.y, -along.x} / length : Vec2{};
}

/// For each point, the offset that moves both of its edges one unit to the left.
std::vector<Vec2> mitres(std::span<const Vec2> points, bool closed) {
    const std::size_t count = points.size();
    std::vector<Vec2> result(count);
    for (std::size_t i = 0; i < count; ++i) {
        Vec2 before = leftOf(points[(i + count - 1) % count], points[i]);
        Vec2 after = leftOf(points[i], points[(i + 1) % count]);
        if (!closed && i == 0) before = after;
        if (!closed && i == count - 1) after = before;
        const Vec2 middle = (before + after) / 2;
        result[i] = middle / std::max(dot(middle, middle), 1 / (kMitreLimit * kMitreLimit));
    }
    return result;
}

/// Joins two rails of corners, given by their index along the path, with triangles.
template <class Inner, class Outer>
void addBand(std::vector<Corner>& corners, std::size_t count, bool closed, const Inner& inner, const Outer& outer) {
    for (std::size_t i = 0; i + (closed ? 0 : 1) < count; ++i) {
        const std::size_t next = (i + 1) % count;
        corners.insert(corners.end(), {inner(i), outer(i), outer(next), inner(i), outer(next), inner(next)});
    }
}

float onePixel(const DrawState& state) {
    return 1 / std::max(state.transform.magnification(), 0.01F);
}

} // namespace

void fillRing(Canvas& canvas, const DrawState& state, const Paint& paint, std::span<const Vec2> ring,
              std::span<const std::size_t> triangles, const Transform& toUv) {
    if (triangles.empty() || paint.color.a <= 0) return;
    const auto onEdge = [&](std::size_t i) { return Corner{ring[i], toUv.apply(ring[i])}; };
    std::vector<Corner> corners;
    corners.reserve(triangles.size() + 6 * ring.size());
    for (const std::size_t i : triangles) corners.push_back(onEdge(i));

    // The soft edge lies outside, so that polygons which share a border meet without a seam.
    const std::vector<Vec2> left = mitres(ring, true);
    const float outwards = signedArea(ring) > 0 ? onePixel(state) : -onePixel(state);
    addBand(corners, ring.size(), true, onEdge, [&](std::size_t i) {
        return Corner{ring[i] + left[i] * outwards, toUv.apply(ring[i]), 0};
    });
    canvas.triangles(state, paint, corners);
}

void strokePath(Canvas& canvas, const DrawState& state, const Paint& paint, std::span<const Vec2> points, bool closed,
                float width) {
    if (points.size() < 2 || width <= 0 || paint.color.a <= 0) return;
    const std::vector<Vec2> left = mitres(points, closed);
    const float pixel = onePixel(state);
    const float core = std::max(width - pixel, 0.0F) / 2;
    const float strength = std::min(width / pixel, 1.0F); // thinner than a pixel: fainter instead
    const auto rail = [&](float offset, float v, float coverage) {
        return [=, &left](std::size_t i) { return Corner{points[i] + left[i] * offset, {0.5F, v}, coverage}; };
    };

    std::vector<Corner> corners;
    corners.reserve(18 * points.size());
    addBand(corners, points.size(), closed, rail(core, 0, strength), rail(-core, 1, strength));
    addBand(corners, points.size(), closed, rail(core, 0, strength), rail(core + pixel, 0, 0));
    addBand(corners, points.size(), closed, rail(-core, 1, strength), rail(-core - pixel, 1, 0));
    canvas.triangles(state, paint, corners);
}

} // namespace engine
