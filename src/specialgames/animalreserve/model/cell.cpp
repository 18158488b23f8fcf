/*
 * Converts between cells and board positions, and steps from cell to cell. One table holds each
 * direction's name, opposite and step, indexed by the enum's value.
 */
#include "specialgames/animalreserve/model/cell.hpp"

namespace pimbella::reserve {

namespace {

struct Heading {
    std::string_view name;
    Direction opposite;
    Cell step;
};

/// In the order of `Direction`.
constexpr Heading kHeadings[] = {
    {"up", Direction::Down, {-1, 0}},
    {"down", Direction::Up, {1, 0}},
    {"left", Direction::Right, {0, -1}},
    {"right", Direction::Left, {0, 1}},
};

const Heading& headingOf(Direction direction) {
    return kHeadings[static_cast<std::size_t>(direction)];
}

int nearestWhole(float value) {
    // Rounds down after adding a half, so that negative values behave like positive ones: -0.6
    // gives -1, where a bare cast would give 0.
    return static_cast<int>(std::floor(value + 0.5F));
}

} // namespace

std::string_view nameOf(Direction direction) {
    return headingOf(direction).name;
}

Direction opposite(Direction direction) {
    return headingOf(direction).opposite;
}

Cell neighbour(Cell cell, Direction direction) {
    const Cell step = headingOf(direction).step;
    return {cell.row + step.row, cell.column + step.column};
}

Cell nearestOnGrid(Cell cell) {
    return {std::clamp(cell.row, 1, kRows), std::clamp(cell.column, 1, kColumns)};
}

engine::Vec2 mapToWorldCoords(Cell cell) {
    // Cell {3, 5} lies at x = 50 * 2 = 100 and y = 25 * 6 = 150. worldToMapCoords() turns this
    // back into row 100 / 50 + 1 = 3 and column 400 / 100 + 1 = 5.
    return {kTile.width / 2 * static_cast<float>(cell.column - cell.row),
            kTile.height / 2 * static_cast<float>(cell.row + cell.column - 2)};
}

Cell worldToMapCoords(engine::Vec2 position) {
    return {nearestWhole((position.y - position.x / 2) / kTile.height) + 1,
            nearestWhole((position.x + 2 * position.y) / kTile.width) + 1};
}

Cell cellUnder(engine::Vec2 point) {
    // Moving up by half a tile puts a diamond's centre on its top corner, so rounding to the
    // nearest corner finds the diamond around the point.
    return worldToMapCoords({point.x, point.y - kTile.height / 2});
}

std::vector<Cell> cellsUnder(const Footprint& footprint, Cell anchor) {
    std::vector<Cell> cells;
    for (int row = anchor.row; const auto& entries : footprint) {
        for (int column = anchor.column; const int entry : entries) {
            // A gap adds no cell but still takes up a column: {{1, 0, 1}} at {4, 7} covers {4, 7}
            // and {4, 9}.
            if (entry != 0) cells.push_back({row, column});
            ++column;
        }
        ++row;
    }
    return cells;
}

} // namespace pimbella::reserve
