#pragma once

#include "engine/base/geometry.hpp"

#include <array>
#include <string_view>
#include <vector>

// The board is isometric: rows run down-left and columns down-right. Positions are in board units.
namespace pimbella::reserve {

inline constexpr int kRows = 50;
inline constexpr int kColumns = 52;
inline constexpr engine::Size kTile{100, 50};

/// Counted from 1, as in the save files. It may lie outside the grid.
struct Cell {
    int row = 0;
    int column = 0;

    bool operator==(const Cell&) const = default;
};

enum class Direction { Up, Down, Left, Right };
inline constexpr std::array kDirections{Direction::Up, Direction::Down, Direction::Left, Direction::Right};

/// As in save files and people's animations.
std::string_view nameOf(Direction direction);
Direction opposite(Direction direction);
Cell neighbour(Cell cell, Direction direction);

constexpr bool isOnGrid(Cell cell) {
    return cell.row >= 1 && cell.row <= kRows && cell.column >= 1 && cell.column <= kColumns;
}

/// The cell itself when it is on the grid.
Cell nearestOnGrid(Cell cell);

/// The top corner of the cell's diamond.
engine::Vec2 mapToWorldCoords(Cell cell);

/// The cell whose top corner is nearest along the grid's own axes.
Cell worldToMapCoords(engine::Vec2 position);

/// The cell whose diamond holds the point.
Cell cellUnder(engine::Vec2 point);

/// The rows of what an item stands on, from its anchor cell on. Zeros are gaps.
using Footprint = std::vector<std::vector<int>>;

std::vector<Cell> cellsUnder(const Footprint& footprint, Cell anchor);

} // namespace pimbella::reserve
