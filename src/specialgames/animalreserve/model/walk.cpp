/*
 * Picks a walker's next step by trying the four directions in random order, the way back last, and
 * names the terrains that a person keeps to.
 */
#include "specialgames/animalreserve/model/walk.hpp"

#include "core/libs/tablehelper.hpp"

namespace pimbella::reserve {

std::optional<Direction> planStep(const Grid& grid, Cell from, Direction heading, std::string_view follow,
                                  engine::Random& random) {
    auto candidates =
        unsortTable(random, std::vector{Direction::Down, Direction::Left, Direction::Right, Direction::Up});
    // For a walker heading Left, this leaves Down, Left and Up in shuffled order, followed by
    // Right.
    removeItem(candidates, opposite(heading));
    candidates.push_back(opposite(heading));

    const std::vector<std::string> terrains = explode(follow, ",");
    for (const Direction direction : candidates) {
        const Cell target = neighbour(from, direction);
        if (!isOnGrid(target) || target.row == kRows || target.column == kColumns) continue;
        if (grid[target].isFree && std::ranges::count(terrains, grid[target].terrain.id) > 0) return direction;
    }
    return std::nullopt;
}

// The lists are not symmetrical: a person put down on grass may wander onto sand, but one put down
// on "sand" stays on it.
std::string_view personFollows(std::string_view terrainId) {
    if (terrainId == "path2" || terrainId == "path3") return "path2,path3";
    if (terrainId == "sand") return "sand";
    return "grass6,grass5,grass4,grass3,grass2,grass1,flowers1,flowers2,sand,sand1,sand2";
}

} // namespace pimbella::reserve
