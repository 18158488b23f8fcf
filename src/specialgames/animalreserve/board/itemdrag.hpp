#pragma once

#include "specialgames/animalreserve/board/board.hpp"
#include "specialgames/animalreserve/paperbin.hpp"

namespace pimbella::reserve {

/// The one item that is off its cell: under a finger on the board, held over the bin, or gliding home. Its old cells
/// are free meanwhile, so nothing else may change the board until it is down again.
class ItemDrag {
public:
    /// Over the bin, an item leaves the board for the bin's parent.
    ItemDrag(Board& board, PaperBin& bin) : board(board), bin(bin) {}

    Signal<> onReturned; ///< It is back on its old cell.
    Signal<> onRefused;  ///< It is a person, whom the bin does not take.
    Signal<> onBinned;

    /// Whether a finger holds an item.
    bool held() const { return item && finger; }

    void pickUp(PlacedItem& picked, const Touch& touch);

    /// Any later touch on the item; only the finger that picked it up counts.
    void follow(const Touch& touch);

    /// Once a frame: moves the board under an item that is held at an edge of the screen.
    void scrollAtEdges();

    /// Puts an item that is held or gliding on its old cell, at once.
    void putBack();

    /// Adds such an item to a record of the board, as if it had never been lifted.
    void addTo(ReserveData& reserve) const;

private:
    void onDragBuilding(const Touch& touch);
    void onDragOnPaperBin(const Touch& touch);
    void checkPaperBin();
    void setOverBin(bool over);
    void scrollBy(Vec2 step);
    bool fitsAt(Cell cell) const;
    void glideHome(Millis time);
    PlacedItem& letGo();

    Board& board;
    PaperBin& bin;
    Handle<PlacedItem> item;
    std::optional<int> finger;
    std::optional<Cell> pOldCell;
    Vec2 pOriginal; ///< Where it stood.
    Vec2 grip;      ///< From the item to the finger, in board units.
    bool pIsOverBin = false;
};

} // namespace pimbella::reserve
