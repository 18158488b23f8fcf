#pragma once

#include "specialgames/animalreserve/animalreservehelper.hpp"
#include "specialgames/animalreserve/board/ground.hpp"

namespace pimbella::reserve {

/// One reserve on screen: its ground and the items on it. Every change of the grid goes through here, which keeps
/// `isFree`, the list of placed items and their depth order in step.
class Board : public Group {
public:
    Board(Engine& engine, ReserveData reserve);

    const Grid& grid() const { return pMapData; }
    Ground& ground() const { return tiles; }

    /// The items that hold a cell, in the order they were put down.
    const std::vector<PlacedItem*>& placed() const { return pItems; }

    /// Items that stand on the board, or are dragged over it, are children of this group.
    Group& itemLayer() const { return layer; }

    void paint(Cell cell, const ItemData& entry);

    bool fits(const PlacedItem& item, Cell cell) const;
    void placeItem(PlacedItem& item, Cell cell);
    void freeItemPlace(PlacedItem& item);

    /// A walker takes another cell. Its depth follows by the end of the frame.
    void moveAnchor(PlacedItem& walker, Cell cell);

    /// What a save file would hold now.
    ReserveData record() const;

private:
    void vacate(const PlacedItem& leaver, std::span<const Cell> cells);
    void setZIndex();

    Grid pMapData;
    std::vector<PlacedItem*> pItems;
    Ground& tiles;
    Group& layer;
    bool depthIsStale = false;
};

} // namespace pimbella::reserve
