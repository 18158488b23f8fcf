/*
 * Sorts items for drawing by inserting them one at a time into a back-to-front list, comparing the
 * corners of their footprints.
 */
#include "specialgames/animalreserve/model/depth.hpp"

namespace pimbella::reserve {

Extent extentOf(const Footprint& footprint, Cell anchor) {
    if (footprint.empty()) return {};
    const auto rows = static_cast<int>(footprint.size());
    const auto columns = static_cast<int>(footprint.front().size());
    // The first row's length stands for the width. Three rows of two at {4, 7} reach {6, 8}.
    return {anchor, {anchor.row + rows - 1, anchor.column + columns - 1}};
}

std::vector<std::size_t> depthOrder(std::span<const Extent> items) {
    std::vector<std::size_t> order;
    order.reserve(items.size());
    for (std::size_t index = 0; index < items.size(); ++index) {
        const Cell back = items[index].back;
        const auto hides = [&](std::size_t other) {
            return back.row <= items[other].front.row && back.column <= items[other].front.column;
        };
        // With no such item, the new one goes to the end, in front.
        order.insert(std::ranges::find_if(order, hides), index);
    }
    return order;
}

} // namespace pimbella::reserve
