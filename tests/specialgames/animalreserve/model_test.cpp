/*
 * Checks the reserve's grid, depth order and walking rules on data held in memory. The grid tests
 * build a fresh Grid, change cells through resolvePaths or isFree and read the same cells back.
 * The depth test compares the indices that depthOrder returns. The walk test repeats planStep with
 * a seeded random source and compares the set of outcomes, so the order of the draws does not
 * matter.
 */
#include "specialgames/animalreserve/model/depth.hpp"
#include "specialgames/animalreserve/model/walk.hpp"

#include <gmock/gmock.h>

#include <set>

namespace pimbella::reserve {
namespace {

using engine::Vec2;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using enum Direction;

const Terrain kPath{"path2", "path2_LR.png", true};
const Terrain kSand{"sand", "sand.png"};

TEST(ReserveGrid, CellsAndPositionsMapOntoEachOther) {
    EXPECT_EQ(mapToWorldCoords({1, 1}), Vec2());
    // The values fit x = (column - row) * 50 and y = (row + column - 2) * 25, here 2 * 50 = 100
    // and 100 * 25 = 2500.
    EXPECT_EQ(mapToWorldCoords({50, 52}), (Vec2{100, 2500}));
    for (const Cell cell : allCells()) {
        ASSERT_EQ(worldToMapCoords(mapToWorldCoords(cell)), cell);
        // These points lie just inside the corners of a diamond 100 wide and 50 high that starts
        // at the cell's own position.
        for (const Vec2 inside : {Vec2{0, 1}, {-48, 25}, {48, 25}, {0, 49}}) {
            ASSERT_EQ(cellUnder(mapToWorldCoords(cell) + inside), cell);
        }
    }
    EXPECT_EQ(worldToMapCoords({0, -25}), (Cell{1, 1})) << "halves round upwards";
    EXPECT_EQ(worldToMapCoords({0, -26}), (Cell{0, 0}));
}

TEST(ReserveGrid, APathJoinsItsNeighbours) {
    const std::pair<std::vector<Direction>, std::string> cases[] = {
        {{}, "LR"},
        {{Up}, "UD"},
        {{Down}, "UD"},
        {{Right}, "LR"},
        {{Right, Up}, "UR"},
        {{Left, Down}, "DL"},
        {{Left, Right, Down}, "DLR"},
        {{Right, Left, Down, Up}, "UDLR"},
    };
    for (const auto& [sides, join] : cases) {
        Grid grid;
        const Cell middle{5, 5};
        resolvePaths(grid, middle, kPath);
        // All four neighbours first get another path id, which must not join. The second pass
        // repaints the listed sides, and each of those calls has to update the middle cell too.
        for (const Direction side : kDirections) resolvePaths(grid, neighbour(middle, side), {"path3", "", true});
        for (const Direction side : sides) resolvePaths(grid, neighbour(middle, side), kPath);
        EXPECT_EQ(grid[middle].terrain.file, "path2_" + join + ".png");
    }
}

TEST(ReserveGrid, PaintingStaysOnTheGridAndSparesABridgeWhoseJoinStays) {
    Grid grid;
    const Cell bridge{1, 2};
    grid[bridge].terrain = {"path2", "path2_LR_water.png", true};
    // In the corner only two neighbours exist. The bridge already has the join LR that its new
    // left neighbour asks for, so its file stays until {2, 2} adds a side below.
    EXPECT_THAT(resolvePaths(grid, {1, 1}, kPath), ElementsAre(Cell{1, 1}, Cell{2, 1}, bridge));
    EXPECT_EQ(grid[bridge].terrain.file, "path2_LR_water.png");
    resolvePaths(grid, {2, 2}, kPath);
    EXPECT_EQ(grid[bridge].terrain.file, "path2_DL.png");
}

TEST(ReserveGrid, AFootprintNeedsFreeCellsUnderItsOnes) {
    Grid grid;
    grid[{6, 6}].isFree = false;
    const Footprint square{{1, 1}, {1, 1}};
    EXPECT_EQ(canBePlaced(grid, square, {49, 51}), Placement::Fits);
    EXPECT_EQ(canBePlaced(grid, square, {50, 1}), Placement::OutOfBounds);
    EXPECT_EQ(canBePlaced(grid, square, {5, 5}), Placement::OverlapsAnotherObject);
    // The footprint covers columns 5 to 7 of row 6, and its 0 lies over the occupied cell {6, 6}.
    EXPECT_EQ(canBePlaced(grid, {{1, 0, 1}}, {6, 5}), Placement::Fits);
    EXPECT_EQ(canBePlaced(grid, {}, {-3, 99}), Placement::Fits);
}

TEST(ReserveDepth, AnItemGoesBehindTheFirstThatHidesIt) {
    const auto small = [](int row, int column) { return extentOf({{1}}, {row, column}); };
    const Extent house = extentOf(Footprint(3, {1, 1, 1}), {5, 5});
    const Extent flat = extentOf({}, {40, 40});
    EXPECT_THAT(depthOrder(std::array{small(5, 5), small(6, 6), small(1, 1)}), ElementsAre(2, 0, 1));
    // The house covers rows and columns 5 to 7. The item at {7, 4} has a smaller column and goes
    // behind it, the one at {8, 5} is past its last row and comes after.
    EXPECT_THAT(depthOrder(std::array{house, small(7, 4), small(8, 5), small(4, 8)}), ElementsAre(1, 0, 2, 3));
    // Items with an empty footprint go before one that has cells, wherever they stand.
    EXPECT_THAT(depthOrder(std::array{small(1, 1), flat, flat}), ElementsAre(2, 1, 0));
}

TEST(ReserveWalk, AWalkerKeepsToItsGroundAndTurnsBackLast) {
    Grid grid;
    engine::Random random(1);
    const auto ways = [&](Cell from, Direction heading) {
        std::set<std::optional<Direction>> taken;
        for (int i = 0; i < 100; ++i) taken.insert(planStep(grid, from, heading, "sand1,grass6", random));
        return taken;
    };
    EXPECT_THAT(ways({5, 5}, Down), UnorderedElementsAre(Down, Left, Right));
    EXPECT_THAT(ways({49, 51}, Down), ElementsAre(Left)) << "never into the last row or column";
    EXPECT_THAT(ways({50, 5}, Down), ElementsAre(Up));

    grid[{1, 2}].terrain = kSand;
    // The neighbour's id sand is only a part of sand1 in the list and does not count, so the way
    // back is all that is left.
    EXPECT_THAT(ways({1, 1}, Up), ElementsAre(Down));
    grid[{2, 1}].isFree = false;
    EXPECT_THAT(ways({1, 1}, Up), ElementsAre(std::nullopt));
}

} // namespace
} // namespace pimbella::reserve
