#pragma once

#include "core/soundmanager.hpp"
#include "specialgames/animalreserve/board/itemdrag.hpp"

namespace pimbella::reserve {

/// What the child's fingers do to the board in edit mode: paint, place, select, drag and throw away. In play mode it
/// sets everything wandering instead.
class Editor {
public:
    /// `chosenEntry` gives what a tap on a tile puts there, or null.
    Editor(Board& board, PaperBin& bin, SoundManager& sounds, std::function<const ItemData*()> chosenEntry);

    void setEditing(bool on);

    /// Gives an item of the board its taps and touches.
    void adopt(PlacedItem& item);

    /// Leaves an item alone while a finger holds it.
    void unSelectAllItems();

    void onEnterFrame() { drag.scrollAtEdges(); }
    void dropEverything() { drag.putBack(); }

    /// The board as it is to be saved, with an item that is off its cell back on it.
    ReserveData record() const;

private:
    bool readyForEdit();
    void onTapTile(Cell cell);
    void refuse(PlacedItem& item);
    void toggleItemSelection(PlacedItem& item);
    bool onItemTouch(PlacedItem& item, const Touch& touch);
    void onTapPaperBin();
    void sayNo();

    Board& board;
    PaperBin& bin;
    SoundManager& sounds;
    std::function<const ItemData*()> chosenEntry;
    ItemDrag drag{board, bin};
    Handle<PlacedItem> selected;
    bool editing = false;
};

} // namespace pimbella::reserve
