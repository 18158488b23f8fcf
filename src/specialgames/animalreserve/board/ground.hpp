#pragma once

#include "core/prelude.hpp"
#include "specialgames/animalreserve/model/grid.hpp"

namespace pimbella::reserve {

/// The tiles that show a grid, one picture a cell.
class Ground : public Group {
public:
    Ground(Engine& engine, const Grid& grid);

    Signal<Cell> onTapTile;

    void substituteTile(Cell cell, const Terrain& terrain);

private:
    void createTerrain(const Grid& grid);
    const std::string& pictureOf(const Terrain& terrain);

    std::vector<Image*> tiles; ///< In the order of the grid's cells.
    std::map<std::string, std::string> pictures;
};

} // namespace pimbella::reserve
