#pragma once

#include "engine/storage/jsonfwd.hpp"
#include "specialgames/animalreserve/model/cell.hpp"

#include <memory>
#include <optional>
#include <string>

namespace pimbella::reserve {

struct Terrain {
    std::string id = "grass6";
    std::string file = "grass6.png";
    bool ispath = false;

    /// A painted cell keeps the whole catalogue entry. It is saved with the cell and never read.
    std::shared_ptr<const engine::Json> entry;
};

struct MapCell {
    Terrain terrain;
    bool isFree = true;
};

/// The ground of a reserve, and which of its cells are taken. A new one is all free grass.
class Grid {
public:
    /// The cell must be on the grid.
    MapCell& operator[](Cell cell) { return cells[indexOf(cell)]; }
    const MapCell& operator[](Cell cell) const { return cells[indexOf(cell)]; }

    /// Empty outside the grid.
    std::string_view terrainAt(Cell cell) const;

    /// Passes over what lies outside the grid.
    void setFree(std::span<const Cell> area, bool free);

    /// Row by row, from 0.
    static std::size_t indexOf(Cell cell) { return (cell.row - 1) * kColumns + cell.column - 1; }

private:
    std::vector<MapCell> cells{std::size_t{kRows} * kColumns};
};

/// Every cell of the grid, row by row.
std::vector<Cell> allCells();

enum class Placement { Fits, OutOfBounds, OverlapsAnotherObject };

/// The first cell of the footprint that fails gives the reason.
Placement canBePlaced(const Grid& grid, const Footprint& footprint, Cell anchor);

/// The tile of a path that joins up with the same path on the neighbouring cells.
std::string resolvePathFile(const Grid& grid, Cell cell, const std::string& pathId);

/// Paints a cell and joins up the paths on and beside it. Gives the cells whose tile may have changed.
std::vector<Cell> resolvePaths(Grid& grid, Cell cell, Terrain terrain);

} // namespace pimbella::reserve
