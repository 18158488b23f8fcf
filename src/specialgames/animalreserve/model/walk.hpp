#pragma once

#include "engine/base/random.hpp"
#include "specialgames/animalreserve/model/grid.hpp"

namespace pimbella::reserve {

/// Where a walker goes next: a random free neighbour whose terrain is in the comma-separated list `follow`. It turns
/// back only when no other way is open, and never steps into the last row or column.
std::optional<Direction> planStep(const Grid& grid, Cell from, Direction heading, std::string_view follow,
                                  engine::Random& random);

/// The terrains that a person walks on after being put down on this one.
std::string_view personFollows(std::string_view terrainId);

constexpr bool comesCloser(Direction direction) {
    return direction == Direction::Down || direction == Direction::Right;
}

/// Animals are drawn facing left.
constexpr bool facesRight(Direction direction) {
    return direction == Direction::Up || direction == Direction::Right;
}

} // namespace pimbella::reserve
