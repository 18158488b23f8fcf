#pragma once

#include "specialgames/animalreserve/model/itemdata.hpp"

namespace pimbella::reserve {

struct SavedItem {
    ItemData itemData;
    Footprint pShape;
    engine::Vec2 position; ///< Between two cells for a walker in mid-step.
    engine::Vec2 anchor;
    engine::Size size; ///< Only for whoever reads the file.
    Cell cell;
};

/// An entry of the catalogue as it would stand on a cell.
SavedItem newItem(const ItemData& entry, Cell cell = {1, 1});

/// All that a save file or a template holds.
struct ReserveData {
    Grid pMapData;
    std::vector<SavedItem> pItems;
};

engine::Json toJson(const ReserveData& reserve);

/// Nothing unless the grid has its full size, and every cell and item is sound and names only files in its folder.
std::optional<ReserveData> parseReserve(const engine::Json& file);

} // namespace pimbella::reserve
