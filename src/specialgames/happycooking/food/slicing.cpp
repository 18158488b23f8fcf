#include "specialgames/happycooking/food/slicing.hpp"

#include "core/libs/geometry.hpp"
#include "engine/base/polygon.hpp"

namespace pimbella::cooking {

namespace {

constexpr float kSmallestBox = 1000;
/// A slanting sliver has a large bounding box, yet nothing to see or to take hold of.
constexpr float kSmallestArea = 100;

struct Crossing {
    std::size_t edge; ///< From the point of this index to the next.
    Vec2 point;
};

/// In their order along the line: it goes in at the first, out at the second, in at the third, and so on.
std::vector<Crossing> crossingsOf(const Outline& outline, Vec2 p, Vec2 q) {
    const Box bounds = Box::around(outline);
    const float reach = distance(p, bounds.centre()) + bounds.width() + bounds.height();
    const Vec2 along = (q - p) * (reach / distance(p, q));
    std::vector<Crossing> crossings;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 next = outline[(i + 1) % outline.size()];
        if (const auto point = crossPointBetweenSegments(outline[i], next, p - along, p + along)) {
            crossings.push_back({i, *point});
        }
    }
    std::ranges::stable_sort(crossings, {}, [&](const Crossing& crossing) { return dot(crossing.point, along); });
    return crossings;
}

Outline runBetween(const Outline& outline, const Crossing& from, const Crossing& to) {
    Outline piece{from.point};
    for (std::size_t edge = from.edge; edge != to.edge;) {
        edge = (edge + 1) % outline.size();
        piece.push_back(outline[edge]);
    }
    piece.push_back(to.point);
    return piece;
}

} // namespace

std::optional<std::array<Outline, 2>> slice(const Outline& outline, Vec2 p, Vec2 q) {
    if (p == q) return {};
    const std::vector<Crossing> crossings = crossingsOf(outline, p, q);
    if (crossings.empty() || crossings.size() % 2 != 0) return {};
    const auto first =
        static_cast<std::size_t>(std::ranges::min_element(crossings, {}, &Crossing::edge) - crossings.begin());
    // Its partner along the line, not the next crossing along the outline: between those two may lie thin air.
    const std::size_t second = first % 2 == 0 ? first + 1 : first - 1;
    return {{runBetween(outline, crossings[first], crossings[second]),
             runBetween(outline, crossings[second], crossings[first])}};
}

bool isCrumb(const Outline& piece) {
    const Box bounds = Box::around(piece);
    return bounds.width() * bounds.height() < kSmallestBox || std::abs(signedArea(piece)) < kSmallestArea;
}

} // namespace pimbella::cooking
