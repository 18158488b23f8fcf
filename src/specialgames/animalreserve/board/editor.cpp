/*
 * Turns taps and touches into changes of the board while editing is on. Actions that change
 * something first ask readyForEdit(). A tap on a tile paints or places the chosen entry, and a tap
 * on an item selects it. Only the selected item can be dragged; `drag` does the carrying and
 * reports through its signals how it ended. A change of mode ends the drag and the selection
 * before it stops or starts the items.
 */
#include "specialgames/animalreserve/board/editor.hpp"

#include "specialgames/animalreserve/board/wandering.hpp"
#include "specialgames/animalreserve/folders.hpp"

namespace pimbella::reserve {

namespace {
constexpr Millis kRefusalShown = 500ms;
constexpr Millis kFlightToBin = 300ms;
} // namespace

Editor::Editor(Board& board, PaperBin& bin, SoundManager& sounds, std::function<const ItemData*()> chosenEntry)
    : board(board), bin(bin), sounds(sounds), chosenEntry(std::move(chosenEntry)) {
    board.ground().onTapTile.connect(board, [this](Cell cell) { onTapTile(cell); });
    bin.swallowTouches();
    bin.whenTapped([this] { onTapPaperBin(); });
    // Editing is off at first, so the bin must be out of sight from the start; 1 ms leaves no
    // visible movement.
    bin.hidePaperBin(1ms);

    drag.onReturned.connect(board, [this] { unSelectAllItems(); });
    drag.onBinned.connect(board, [this] {
        // The item is already on its way to be removed, so it is forgotten without getting its
        // colours back.
        selected = {};
        this->sounds.playFX("paperbin");
    });
    drag.onRefused.connect(board, [this] {
        unSelectAllItems();
        sayNo();
    });

    for (PlacedItem* item : board.placed()) {
        adopt(*item);
        initItemAction(board, *item);
    }
}

void Editor::setEditing(bool on) {
    editing = on;
    // Comes first, because it puts a lifted item back among the placed ones, where the loops below
    // find it. A held item would also keep its selection.
    drag.putBack();
    unSelectAllItems();
    if (editing) {
        for (PlacedItem* item : board.placed()) stopItemAction(*item);
        bin.showPaperBin();
    } else {
        for (PlacedItem* item : board.placed()) initItemAction(board, *item);
        bin.hidePaperBin();
    }
}

void Editor::adopt(PlacedItem& item) {
    // Taps on the outline change the selection; touches on the item serve dragging and are passed
    // up until it is selected.
    item.pTouchPoly().whenTapped([this, &item] { toggleItemSelection(item); });
    item.onTouch([this, &item](const Touch& touch) { return onItemTouch(item, touch); });
}

ReserveData Editor::record() const {
    ReserveData reserve = board.record();
    drag.addTo(reserve);
    return reserve;
}

/// One thing at a time: other fingers wait while one holds an item, and an item that glides home arrives first.
bool Editor::readyForEdit() {
    if (!editing || drag.held()) return false;
    drag.putBack();
    return true;
}

void Editor::onTapTile(Cell cell) {
    const ItemData* entry = chosenEntry();
    if (entry == nullptr || !readyForEdit()) return;
    if (entry->isTerrain) return board.paint(cell, *entry);

    // Built before the test, which needs its footprint. A refused item never gets a cell or any
    // handlers.
    PlacedItem& item = createItemFromTable(newItem(*entry, cell), board.itemLayer());
    if (!board.fits(item, cell)) return refuse(item);
    board.placeItem(item, cell);
    adopt(item);
    toggleItemSelection(item);
}

void Editor::refuse(PlacedItem& item) {
    item.showFit(false);
    item.touchable = false;
    // Outside the board the item no longer shares its scale, so it takes it over: on a board at
    // 0.5 it is set to 0.5 and looks the same size.
    board.parent()->insertKeepingPlace(item.setScale(board.xScale));
    item.after(kRefusalShown, [&item] { item.remove(); });
}

void Editor::toggleItemSelection(PlacedItem& item) {
    if (item.itemData.isFixed() || !readyForEdit()) return;
    // Read before everything is unselected, or a second tap would select the item again.
    const bool wasSelected = selected.get() == &item;
    unSelectAllItems();
    if (wasSelected) return;
    selected = item;
    item.pTouchPoly().alpha = 1;
}

void Editor::unSelectAllItems() {
    if (!selected || drag.held()) return;
    selected->pTouchPoly().alpha = 0;
    selected->showFit(true);
    selected = {};
}

bool Editor::onItemTouch(PlacedItem& item, const Touch& touch) {
    // Asked anew each time, because readyForEdit() can bring an item home, and onReturned then
    // clears the selection.
    const auto isSelected = [&] { return selected.get() == &item; };
    if (!isSelected()) return false;
    if (!touch.began()) {
        drag.follow(touch);
    } else if (readyForEdit()) {
        if (!isSelected()) return false; // It was gliding home, and has just arrived.
        drag.pickUp(item, touch);
    }
    return true;
}

void Editor::onTapPaperBin() {
    // The selection is tested second, since readyForEdit() may just have cleared it.
    if (!readyForEdit() || !selected) return;
    PlacedItem& item = *selected;
    if (item.itemData.isPerson()) return sayNo();

    selected = {};
    board.freeItemPlace(item);
    // vanishTo() takes a point of the item's parent, so the item must share the bin's parent
    // before it can fly to the bin's position.
    bin.parent()->insertKeepingPlace(item);
    bin.setOpen(true);
    item.vanishTo(bin.position(), kFlightToBin, inOutQuad, [this] { bin.setOpen(false); });
    sounds.playFX("paperbin");
}

void Editor::sayNo() {
    board.engine().audio.play(inSounds("pimbellano1.mp3"));
}

} // namespace pimbella::reserve
