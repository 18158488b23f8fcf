/*
 * Answers questions about rings of points, whose last point joins the first, and cuts polygons
 * into triangles by clipping ears. triangulate hands the ring to EarClipper, which fixes the
 * direction with signedArea and then removes corners from a list of indices until fewer than three
 * are left. The ring itself stays as it is, so the indices returned fit the caller's order.
 */
#include "engine/base/polygon.hpp"

#include <numeric>

namespace engine {

namespace {

/// The corners that are still to be cut off a polygon, turned to run clockwise.
class EarClipper {
public:
    explicit EarClipper(std::span<const Vec2> ring) : ring_(ring), left_(ring.size()) {
        std::iota(left_.begin(), left_.end(), 0);
        // In clockwise order turn is positive at a convex corner, which isEar and run rely on.
        if (signedArea(ring) < 0) std::ranges::reverse(left_);
    }

    std::vector<std::size_t> run() {
        std::vector<std::size_t> triangles;
        std::size_t at = 0;
        std::size_t misses = 0;
        while (left_.size() >= 3) {
            // A whole round without an ear means that the outline crosses itself: cut anyway, to make progress.
            if (!isEar(at) && misses++ < left_.size()) {
                at = (at + 1) % left_.size();
                continue;
            }
            // A straight or inward corner is dropped without a triangle. The square (0,0), (1,0),
            // (1,1), (0,1) gives 0, 1, 2 and then 2, 3, 0.
            if (turn(at) > 0) triangles.insert(triangles.end(), {index(at, 0), index(at, 1), index(at, 2)});
            left_.erase(left_.begin() + static_cast<std::ptrdiff_t>((at + 1) % left_.size()));
            at = (at + 1) % left_.size();
            misses = 0;
        }
        return triangles;
    }

private:
    std::size_t index(std::size_t at, std::size_t ahead) const { return left_[(at + ahead) % left_.size()]; }
    Vec2 point(std::size_t at, std::size_t ahead) const { return ring_[index(at, ahead)]; }
    float turn(std::size_t at) const { return cross(point(at, 1) - point(at, 0), point(at, 2) - point(at, 1)); }

    bool isEar(std::size_t at) const {
        if (turn(at) <= 0) return turn(at) == 0;
        const Vec2 a = point(at, 0);
        const Vec2 b = point(at, 1);
        const Vec2 c = point(at, 2);
        return std::ranges::none_of(left_, [&](std::size_t other) {
            const Vec2 p = ring_[other];
            // Compared by place, not index, so another corner lying on a, b or c does not block
            // the ear.
            if (p == a || p == b || p == c) return false;
            return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
        });
    }

    std::span<const Vec2> ring_;
    std::vector<std::size_t> left_;
};

} // namespace

float signedArea(std::span<const Vec2> ring) {
    float twice = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) twice += cross(ring[i], ring[(i + 1) % ring.size()]);
    return twice / 2;
}

bool ringContains(std::span<const Vec2> ring, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vec2 a = ring[i];
        const Vec2 b = ring[(i + 1) % ring.size()];
        // Where the outline crosses the point's height at a corner, only one of the two edges
        // counts. Level edges are skipped, which would divide by zero below.
        if ((a.y > point.y) == (b.y > point.y)) continue;
        if (point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

float distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float lengthSquared = dot(along, along);
    // From (0,0) to (4,0), the point (6,0) has a share of 24/16, clamped to 1, so its distance is
    // 2. A segment without length is measured to its start.
    const float share = lengthSquared > 0 ? std::clamp(dot(point - from, along) / lengthSquared, 0.0F, 1.0F) : 0;
    return distance(point, from + along * share);
}

std::vector<Vec2> withoutRepeats(std::span<const Vec2> points, bool closed) {
    std::vector<Vec2> result;
    std::ranges::unique_copy(points, std::back_inserter(result));
    // One pop is enough: unique_copy has left the point before the last different from it.
    if (closed && result.size() > 1 && result.front() == result.back()) result.pop_back();
    return result;
}

std::vector<std::size_t> triangulate(std::span<const Vec2> ring) {
    return EarClipper(ring).run();
}

} // namespace engine
