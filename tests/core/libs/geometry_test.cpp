/*
 * Checks plane geometry on small figures: the side of a line a point lies on, where two segments
 * cross, and how polygons are centred, scaled and thinned out.
 */
#include "core/libs/geometry.hpp"

#include <gmock/gmock.h>

namespace pimbella {
namespace {

using engine::Vec2;

TEST(Geometry, SegmentsCrossOnlyBetweenTheirEnds) {
    EXPECT_EQ(findSide({0, 0}, {10, 0}, {5, 5}), Side::Left);
    // A point on the line itself counts as right.
    EXPECT_EQ(findSide({0, 0}, {10, 0}, {5, 0}), Side::Right);

    EXPECT_EQ(crossPointBetweenSegments({0, 0}, {10, 10}, {0, 10}, {10, 0}), (Vec2{5, 5}));
    EXPECT_FALSE(crossPointBetweenSegments({0, 0}, {4, 4}, {0, 10}, {10, 0}));
    EXPECT_FALSE(crossPointBetweenSegments({0, 10}, {10, 0}, {0, 0}, {4, 4}));
    EXPECT_FALSE(crossPointBetweenSegments({0, 0}, {10, 0}, {0, 1}, {10, 1}));
    // Of two edges that meet on a line, one crosses it.
    EXPECT_FALSE(crossPointBetweenSegments({5, -5}, {5, 0}, {0, 0}, {10, 0}));
    // The start (5, 0) counts as right and the end (5, 5) as left, so this edge crosses; the one
    // above has both ends on the right.
    EXPECT_TRUE(crossPointBetweenSegments({5, 0}, {5, 5}, {0, 0}, {10, 0}));
}

TEST(Geometry, PolygonsAreCentredAndThinnedOut) {
    // The box's centre (5, 10) is taken off, then the result is doubled: (0, 0) becomes (-10,
    // -20).
    EXPECT_THAT(normalizePolygon({{0, 0}, {10, 0}, {10, 20}}, 2),
                testing::ElementsAre(Vec2{-10, -20}, Vec2{10, -20}, Vec2{10, 20}));

    const auto kept = [](int vertices) {
        std::vector<Vec2> polygon;
        for (int i = 1; i <= vertices; ++i) polygon.push_back({static_cast<float>(i), 0});
        std::vector<float> numbers;
        for (const Vec2 vertex : simplifyPolygon(polygon, 8)) numbers.push_back(vertex.x);
        return numbers;
    };
    // 20 / 8 is cut to 2, so every second vertex is taken until there are eight. With 15 the step
    // is 1, which keeps the first eight.
    EXPECT_THAT(kept(20), testing::ElementsAre(1, 3, 5, 7, 9, 11, 13, 15));
    EXPECT_THAT(kept(15), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_THAT(kept(3), testing::ElementsAre(1, 2, 3));
    EXPECT_THAT(kept(0), testing::IsEmpty());
}

} // namespace
} // namespace pimbella
