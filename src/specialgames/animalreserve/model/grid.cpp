/*
 * Answers whether an item fits on the ground and keeps path tiles joined up. A tile's file name
 * spells out the sides on which the same path continues, so painting a cell can change that cell
 * and its direct neighbours, but none farther off.
 */
#include "specialgames/animalreserve/model/grid.hpp"

namespace pimbella::reserve {

namespace {

/// Templates have variants of path tiles, such as "path2_UD_water.png" for a bridge.
bool isVariantOf(std::string_view file, std::string_view plain) {
    // The underscore matters: "path2_UD.png" is looked for as "path2_UD_".
    return file.starts_with(std::string(plain.substr(0, plain.rfind('.'))) + '_');
}

} // namespace

std::string_view Grid::terrainAt(Cell cell) const {
    // The view points into the cell's own string, so it must not be kept past a repaint.
    return isOnGrid(cell) ? std::string_view((*this)[cell].terrain.id) : std::string_view();
}

void Grid::setFree(std::span<const Cell> area, bool free) {
    for (const Cell cell : area) {
        if (isOnGrid(cell)) (*this)[cell].isFree = free;
    }
}

std::vector<Cell> allCells() {
    return cellsUnder(Footprint(kRows, std::vector(kColumns, 1)), {1, 1});
}

Placement canBePlaced(const Grid& grid, const Footprint& footprint, Cell anchor) {
    for (const Cell cell : cellsUnder(footprint, anchor)) {
        // Must come before the lookup, which does not check its index. An empty footprint fits
        // anywhere.
        if (!isOnGrid(cell)) return Placement::OutOfBounds;
        if (!grid[cell].isFree) return Placement::OverlapsAnotherObject;
    }
    return Placement::Fits;
}

std::string resolvePathFile(const Grid& grid, Cell cell, const std::string& pathId) {
    constexpr std::string_view kLetters = "UDLR";
    std::string join;
    // Sides are tried in a fixed order, so the same joins give the same name: path2 above and to
    // the right gives "path2_UR.png". A lone "U" becomes "UD"; no join at all becomes "LR".
    for (std::size_t side = 0; side < kDirections.size(); ++side) {
        if (grid.terrainAt(neighbour(cell, kDirections[side])) == pathId) join += kLetters[side];
    }
    // A path has no tile for its end: it runs straight on.
    if (join.size() < 2) join = join == "U" || join == "D" ? "UD" : "LR";
    return pathId + '_' + join + ".png";
}

std::vector<Cell> resolvePaths(Grid& grid, Cell cell, Terrain terrain) {
    // Painted first, because the tiles chosen below depend on the new id. The cell must be on the
    // grid.
    grid[cell].terrain = std::move(terrain);
    std::vector visited{cell};
    for (const Direction side : kDirections) {
        if (isOnGrid(neighbour(cell, side))) visited.push_back(neighbour(cell, side));
    }
    for (const Cell next : visited) {
        Terrain& ground = grid[next].terrain;
        if (!ground.ispath) continue;
        std::string file = resolvePathFile(grid, next, ground.id);
        // A variant stays while its joins still match; once they change, the plain tile replaces
        // it.
        if (!isVariantOf(ground.file, file)) ground.file = std::move(file);
    }
    return visited;
}

} // namespace pimbella::reserve
