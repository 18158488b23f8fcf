/*
 * Carries one item at a time from its cell to another cell, to the bin or back home. pickUp()
 * frees its cells, follow() moves it over the board or the bin, and the end of the touch settles
 * where it goes. While `item` is set, the board does not list it, and letGo() is the one way out
 * of that state. putBack() can end the drag at any moment, even during the glide home. An item
 * that came without a cell has no home and is removed instead.
 */
#include "specialgames/animalreserve/board/itemdrag.hpp"

#include <utility>

namespace pimbella::reserve {

namespace {

constexpr float kBinReach = 200; ///< Across plus down, in screen units.
constexpr float kScrollStep = kTile.width / 4;
constexpr float kLeftScrollEdge = 100; ///< The menu covers the screen's own edge.
constexpr Millis kDropTime = 200ms;
constexpr Millis kRefusedTime = 300ms;

/// In rows plus columns.
int distanceFromGrid(Vec2 point) {
    // A point two rows and one column off the grid gives 3; a point on it gives 0.
    const Cell cell = cellUnder(point);
    const Cell nearest = nearestOnGrid(cell);
    return std::abs(cell.row - nearest.row) + std::abs(cell.column - nearest.column);
}

} // namespace

void ItemDrag::pickUp(PlacedItem& picked, const Touch& touch) {
    putBack();
    item = picked;
    finger = touch.id;
    // Must be read before freeItemPlace() below, which clears it.
    pOldCell = picked.pCell;
    pOriginal = pOldCell ? mapToWorldCoords(*pOldCell) : picked.position();
    grip = board.contentToLocal(touch.position) - picked.position();
    board.freeItemPlace(picked);
    picked.cancelTweens().toFront().takeFocus(touch);
}

void ItemDrag::follow(const Touch& touch) {
    if (!held() || finger != touch.id) return;
    if (pIsOverBin) {
        onDragOnPaperBin(touch);
    } else {
        onDragBuilding(touch);
    }
}

void ItemDrag::onDragBuilding(const Touch& touch) {
    // A move goes by the finger less the grip. The end of the touch goes by the item itself, which
    // the last move left exactly on a cell.
    const Cell cell = worldToMapCoords(touch.moved() ? board.contentToLocal(touch.position) - grip : item->position());
    // Seen from afar, a cell is smaller than the wobble that a tap is allowed.
    if (cell != pOldCell) board.engine().input.suppressTap(touch.id);

    if (touch.moved()) {
        item->showFit(fitsAt(cell));
        item->moveTo(mapToWorldCoords(cell));
        checkPaperBin();
    } else if (fitsAt(cell)) {
        item->showFit(true);
        board.placeItem(letGo(), cell);
    } else {
        // Only the outline changes back here. A red tint stays during the glide, until onReturned
        // makes the editor clear it.
        item->showOutlineFit(true);
        glideHome(kDropTime);
    }
}

void ItemDrag::onDragOnPaperBin(const Touch& touch) {
    board.engine().input.suppressTap(touch.id);
    if (touch.moved()) {
        // Over the bin the item sits right at the finger, with no grip and no snapping to cells,
        // in the coordinates of the group that setOverBin() moved it to.
        item->moveTo(bin.parent()->contentToLocal(touch.position));
        checkPaperBin();
    } else if (item->itemData.isPerson()) {
        // Back to the board's layer first, because `pOriginal` is a point of that layer.
        setOverBin(false);
        glideHome(kRefusedTime);
        onRefused.emit();
    } else {
        letGo().vanishTo(bin.position(), kDropTime, outQuad);
        onBinned.emit();
    }
}

void ItemDrag::checkPaperBin() {
    const Vec2 gap = bin.contentPosition() - item->contentPosition();
    // A gap of 100 across and 90 down makes 190 and counts as over the bin; 120 and 90 make 210
    // and do not.
    const bool over = std::abs(gap.x) + std::abs(gap.y) < kBinReach;
    if (over != pIsOverBin) setOverBin(over);
}

void ItemDrag::setOverBin(bool over) {
    pIsOverBin = over;
    bin.setOpen(over);
    (over ? *bin.parent() : board.itemLayer()).insertKeepingPlace(*item);
}

void ItemDrag::scrollAtEdges() {
    if (!held() || pIsOverBin) return;
    const Box bounds = item->contentBounds();
    const Box screen = board.engine().screen.bounds();
    if (bounds.yMin < screen.yMin) {
        scrollBy({0, kScrollStep});
    } else if (bounds.yMax > screen.yMax) {
        scrollBy({0, -kScrollStep});
    }
    if (bounds.xMin < kLeftScrollEdge) {
        scrollBy({kScrollStep, 0});
    } else if (bounds.xMax > screen.xMax) {
        scrollBy({-kScrollStep, 0});
    }
    item->toFront();
}

void ItemDrag::scrollBy(Vec2 step) {
    // Only the board itself can be taken hold of, so it must never be scrolled out of sight.
    const Vec2 middle = board.contentToLocal(board.engine().screen.centre());
    // Moving the board by a step moves the screen's middle the other way within it. From on the
    // grid it may get 1 away; from 3 away, a step to 3 or 2 is allowed and one to 4 is not.
    if (distanceFromGrid(middle - step) > std::max(1, distanceFromGrid(middle))) return;
    // The step is in board units. At scale 0.5, a step of 40 moves the board by 20, and the item's
    // 40 back within it is also 20, so it stays under the finger.
    board.moveTo(board.position() + step * board.xScale);
    item->moveTo(item->position() - step);
    item->showFit(fitsAt(worldToMapCoords(item->position())));
}

bool ItemDrag::fitsAt(Cell cell) const {
    // Its old cell is accepted without asking the board, so the item can return to where it stood.
    // An empty `pOldCell` equals no cell.
    return cell == pOldCell || board.fits(*item, cell);
}

void ItemDrag::glideHome(Millis time) {
    // `item` stays set while it glides, so that putBack() can still finish the return early.
    finger.reset();
    if (!pOldCell) return letGo().vanishTo(pOriginal, time, outQuad);
    item->tween({.position = pOriginal, .time = time, .ease = outQuad, .onComplete = [this] { putBack(); }});
}

void ItemDrag::putBack() {
    if (!item) return;
    // A finger that is still down must not count as a tap when it lifts later.
    if (finger) board.engine().input.suppressTap(*finger);
    PlacedItem& lifted = letGo();
    if (!pOldCell) return lifted.remove();
    // A glide still running would go on moving the item after it is placed.
    lifted.cancelTweens();
    board.placeItem(lifted, *pOldCell);
    onReturned.emit();
}

PlacedItem& ItemDrag::letGo() {
    finger.reset();
    if (std::exchange(pIsOverBin, false)) bin.setOpen(false);
    // `item` must be set here. The caller gets it and has to place it, remove it or send it off.
    return *std::exchange(item, {});
}

void ItemDrag::addTo(ReserveData& reserve) const {
    // A lifted item is missing from the board's own record, so it is added with its old cell; one
    // without a cell is left out.
    if (!item || !pOldCell) return;
    reserve.pItems.push_back(item->record(*pOldCell, pOriginal));
    reserve.pMapData.setFree(cellsUnder(item->pShape, *pOldCell), false);
}

} // namespace pimbella::reserve
