/*
 * Drives a simulated liquid inside solid slabs and checks where its particles end up, then checks
 * the search for close pairs against brute force. A Tank fills its fluid on construction, run()
 * steps it under constant gravity, and level() reads the surface back. The walls are passed in at
 * each step, so a test can add, move or clear them between runs.
 */
#include "engine/base/random.hpp"
#include "engine/physics/fluid.hpp"

#include <gmock/gmock.h>

#include <set>

namespace engine {
namespace {

Obstacle slab(Box box, Vec2 shift = {}) {
    return {{{box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}}, shift};
}

/// A tank 200 wide whose floor lies at 300, with a red and a blue column of liquid against its left wall.
struct Tank {
    // Stacks 300 particles, ten to a row and 8 apart, from y = 294 up to y = 62. Five of each row
    // are red, so the two colours are equal in number.
    Tank() {
        for (int i = 0; i < 300; ++i) {
            const std::div_t cell = std::div(i, 10);
            const Vec2 at{static_cast<float>(6 + 8 * cell.rem), static_cast<float>(294 - 8 * cell.quot)};
            fluid.add(at, {}, cell.rem < 5 ? Color{1, 0, 0} : Color{0, 0, 1});
        }
    }

    void run(int steps) {
        for (int i = 0; i < steps; ++i) fluid.step({0, 300}, walls);
    }

    /// The height of the highest particle between two verticals.
    float level(float left, float right) const {
        // y grows downwards, so the highest particle has the smallest y; with none in range the
        // level is 0.
        float top = 300;
        for (const Vec2 p : fluid.positions()) top = p.x >= left && p.x <= right ? std::min(top, p.y) : top;
        return 300 - top;
    }

    Fluid fluid{{.region = {-100, -300, 300, 400}}};
    std::vector<Obstacle> walls{slab({-30, -200, 0, 330}), slab({200, -200, 230, 330}), slab({-30, 300, 230, 330})};
};

TEST(Fluid, PoolsLevelComesToRestAndMixesItsColours) {
    Tank tank;
    tank.run(400);
    ASSERT_EQ(tank.fluid.size(), 300U);
    EXPECT_NEAR(tank.level(20, 80), tank.level(120, 180), 6);
    EXPECT_NEAR(tank.level(20, 180), 80, 20);

    const std::vector<Vec2> before(tank.fluid.positions().begin(), tank.fluid.positions().end());
    tank.run(1);
    for (std::size_t i = 0; i < before.size(); ++i) ASSERT_LT(distance(before[i], tank.fluid.positions()[i]), 0.7F);
    for (const Color color : tank.fluid.colors()) ASSERT_NEAR(color.r, 0.5F, 0.35F);
    // Mixing may pass colour between particles but must not create or lose any, so the mean stays
    // at 0.5.
    EXPECT_NEAR(mean(tank.fluid.colors()).r, 0.5F, 0.001F);
}

TEST(Fluid, APaddleHeapsItUpWithoutALeakAndTheSameWayEveryTime) {
    std::array<Tank, 2> tanks;
    for (Tank& tank : tanks) {
        tank.run(200);
        tank.walls.emplace_back();
        for (int step = 0; step < 20; ++step) {
            const auto x = static_cast<float>(5 * step);
            // The paddle's right face goes from 0 to 95 by 5 a step, matching the shift it is
            // given; its foot at 310 reaches below the floor's top, which leaves no gap.
            tank.walls.back() = slab({x - 5, 0, x, 310}, {5, 0});
            tank.run(1);
        }
    }
    EXPECT_EQ(tanks[0].fluid.size(), 300U);
    EXPECT_GT(tanks[0].level(100, 200), 120);
    EXPECT_TRUE(std::ranges::equal(tanks[0].fluid.positions(), tanks[1].fluid.positions()));

    tanks[0].walls.clear();
    tanks[0].run(90);
    EXPECT_EQ(tanks[0].fluid.size(), 0U) << "what falls out of the region is forgotten";
}

TEST(NeighbourGrid, FindsExactlyThePairsWithinReach) {
    Random random(7);
    std::vector<Vec2> points(400);
    for (Vec2& point : points) point = {random.real(-90, 90), random.real(-40, 140)};
    // Two points in one place define no direction, yet their pair must be found and carry a unit
    // vector.
    points[1] = points[0];

    std::multiset<std::pair<std::size_t, std::size_t>> expected;
    std::multiset<std::pair<std::size_t, std::size_t>> found;
    for (std::size_t b = 0; b < points.size(); ++b) {
        for (std::size_t a = 0; a < b; ++a) {
            if (distance(points[a], points[b]) < 15) expected.emplace(a, b);
        }
    }
    NeighbourGrid grid;
    for (const auto& pair : grid.findPairs(points, 15)) {
        // Puts the smaller index first, as in the expected set; the multiset would expose a pair
        // reported twice.
        found.emplace(std::minmax(pair.a, pair.b));
        ASSERT_NEAR(pair.direction.length(), 1, 0.001F);
    }
    EXPECT_EQ(found, expected);
}

} // namespace
} // namespace engine
