#pragma once

#include "specialgames/animalreserve/model/cell.hpp"

namespace pimbella::reserve {

/// The corners of an item's footprint: the farthest from the viewer and the nearest.
struct Extent {
    Cell back;
    Cell front;
};

/// An item without a footprint lies behind the whole grid.
Extent extentOf(const Footprint& footprint, Cell anchor);

/// Indices of the items, back to front. Each in turn goes just behind the backmost one that it is not in front of.
std::vector<std::size_t> depthOrder(std::span<const Extent> items);

} // namespace pimbella::reserve
