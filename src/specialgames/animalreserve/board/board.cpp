/*
 * Keeps the grid, the list of items that hold a cell and what is drawn of them in agreement.
 * Placing an item takes its cells and lists it; freeing it takes it off the list and opens the
 * cells that no other listed item covers. A walker's move only marks the depth order as stale,
 * while placing an item sorts at once. Listed items must have `pCell` set, since it is read here
 * without a check.
 */
#include "specialgames/animalreserve/board/board.hpp"

#include "specialgames/animalreserve/model/depth.hpp"
#include "specialgames/animalreserve/model/walk.hpp"

namespace pimbella::reserve {

namespace {

bool covers(const PlacedItem& item, Cell cell) {
    // A cell above or left of the anchor gives a negative difference, which the cast turns into a
    // huge number, so one comparison rejects both sides. With the anchor in row 4, row 3 gives -1
    // and fails, while row 5 gives 1 and needs a shape of at least two rows.
    const auto row = static_cast<std::size_t>(cell.row - item.pCell->row);
    const auto column = static_cast<std::size_t>(cell.column - item.pCell->column);
    return row < item.pShape.size() && column < item.pShape[row].size() && item.pShape[row][column] != 0;
}

std::vector<FileRef> picturesOf(std::span<const SavedItem> items) {
    std::vector<FileRef> files;
    for (const SavedItem& item : items) {
        if (item.itemData.itemType == ItemType::Image) files.emplace_back(fileOf(item.itemData));
    }
    return files;
}

} // namespace

Board::Board(Engine& engine, ReserveData reserve)
    : Group(engine), pMapData(std::move(reserve.pMapData)), tiles(add<Ground>(pMapData)), layer(addGroup()) {
    layer.crowded = true;
    // Only the map was moved out of `reserve`, so its items are still whole. Outlines are fetched
    // too, because picture items trace theirs when they are built.
    const auto decoded = engine.textures.prefetchWithOutlines(picturesOf(reserve.pItems));
    for (const SavedItem& saved : reserve.pItems) {
        // Loaded items do not go through placeItem(): the grid's `isFree` flags are used as they
        // came.
        pItems.emplace_back(&createItemFromTable(saved, layer))->pCell = saved.cell;
    }
    setZIndex();
    // Many walkers may change cell in one frame; they share one sort.
    everyFrame([this] {
        if (depthIsStale) setZIndex();
    });
}

void Board::paint(Cell cell, const ItemData& entry) {
    for (const Cell changed : resolvePaths(pMapData, cell, terrainOf(entry))) {
        tiles.substituteTile(changed, pMapData[changed].terrain);
    }
}

bool Board::fits(const PlacedItem& item, Cell cell) const {
    return canBePlaced(pMapData, item.pShape, cell) == Placement::Fits;
}

void Board::placeItem(PlacedItem& item, Cell cell) {
    // Does nothing for a new item; one that already holds a cell would otherwise be listed twice.
    freeItemPlace(item);
    pMapData.setFree(cellsUnder(item.pShape, cell), false);
    item.pCell = cell;
    pItems.push_back(&item);
    if (item.itemData.isPerson()) item.itemData.follow = personFollows(pMapData.terrainAt(cell));
    layer.insert(item.moveTo(mapToWorldCoords(cell)));
    setZIndex();
}

void Board::freeItemPlace(PlacedItem& item) {
    if (!item.pCell) return;
    vacate(item, cellsUnder(item.pShape, *item.pCell));
    item.pCell.reset();
    std::erase(pItems, &item);
}

void Board::moveAnchor(PlacedItem& walker, Cell cell) {
    // Only the anchor cell changes hands, whatever the footprint. Leaving comes before taking, so
    // a walker sent to its own cell still ends with that cell taken.
    vacate(walker, std::array{*walker.pCell});
    pMapData.setFree(std::array{cell}, false);
    walker.pCell = cell;
    depthIsStale = true;
}

void Board::vacate(const PlacedItem& leaver, std::span<const Cell> cells) {
    // Two walkers can arrive on one cell; it stays taken until both have left.
    for (const Cell cell : cells) {
        const auto stays = [&](const PlacedItem* other) { return other != &leaver && covers(*other, cell); };
        if (isOnGrid(cell)) pMapData[cell].isFree = std::ranges::none_of(pItems, stays);
    }
}

void Board::setZIndex() {
    std::vector<Extent> extents;
    extents.reserve(pItems.size());
    for (const PlacedItem* item : pItems) extents.push_back(extentOf(item->pShape, *item->pCell));
    // The indexes fit `pItems` because `extents` was filled in the same order. The last one
    // brought forward ends up in front: 2, 0, 1 leaves item 1 on top.
    for (const std::size_t index : depthOrder(extents)) pItems[index]->toFront();
    depthIsStale = false;
}

ReserveData Board::record() const {
    ReserveData reserve{pMapData, {}};
    for (const PlacedItem* item : pItems) reserve.pItems.push_back(item->record(*item->pCell, item->position()));
    return reserve;
}

} // namespace pimbella::reserve
