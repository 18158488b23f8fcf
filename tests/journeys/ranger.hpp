/*
 * Shared ground for the animal reserve's tests: a fixture that enters scenes, opens the editor's
 * menu, places items and turns cells into points on the screen. What the board shows is read from
 * the running scene, what was stored from the files, so that a test can compare the two. A
 * separate check rebuilds the grid of taken cells from the items.
 */
#pragma once

#include "drive/driver.hpp"
#include "specialgames/animalreserve/animalreserve.hpp"
#include "specialgames/animalreserve/savedgamesmanager.hpp"

#include <gmock/gmock.h>

namespace pimbella::reserve {

// GoogleTest finds this through the cell's namespace, so it has to stay in this one for failures
// to show row and column.
inline void PrintTo(Cell cell, std::ostream* out) {
    *out << '(' << cell.row << ", " << cell.column << ')';
}

/// Whether exactly the cells under the items are taken.
inline testing::AssertionResult agreesWithItsItems(const ReserveData& reserve) {
    // Starts from an empty grid and takes the cells under each item, then reports the first cell
    // that differs. That catches cells left taken after an item has gone as well as cells wrongly
    // freed.
    Grid expected;
    for (const SavedItem& item : reserve.pItems) expected.setFree(cellsUnder(item.pShape, item.cell), false);
    for (const Cell cell : allCells()) {
        if (expected[cell].isFree == reserve.pMapData[cell].isFree) continue;
        return testing::AssertionFailure() << "isFree is wrong at " << testing::PrintToString(cell);
    }
    return testing::AssertionSuccess();
}

/// Plays the animal reserve by touches.
struct Ranger : testing::Test {
    // This runs before the driver is destroyed, so the log is still there to be read after each
    // test.
    ~Ranger() override { EXPECT_THAT(driver.log().missing, testing::IsEmpty()); }

    void enter(const char* name, const SceneParams& params = {}) {
        driver.gotoScene(name, params);
        driver.waitForScene(name);
    }

    void goBackTo(const char* name) {
        driver.tap({.file = "backbutton"});
        driver.waitForScene(name);
    }

    /// Waits until something has slid to its place, and taps it.
    void press(std::string_view file) {
        driver.waitFor({.file = file});
        // Ends when two readings 100ms apart are equal. The impossible first value makes sure that
        // at least one wait takes place.
        for (Vec2 last{-1, -1}; last != driver.centreOf({.file = file}); driver.wait(100ms)) {
            last = driver.centreOf({.file = file});
        }
        driver.tap({.file = file});
    }

    void choose(std::string_view page, std::string_view icon) {
        // The menu belongs to the editor, so play mode is paused first.
        if (driver.sees({.file = "pausebutton"})) press("pausebutton");
        press(fmt::format("menu/{}", page));
        press(icon);
    }

    // The cast throws if another scene is current, and the board belongs to that scene: a
    // reference to it must not be kept across a change of scene.
    Board& board() const { return dynamic_cast<AnimalReserve&>(*driver.engine().scenes.current()).board(); }
    Vec2 middleOf(Cell cell) const { return board().localToContent(mapToWorldCoords(cell) + Vec2{0, 25}); }
    Vec2 grip(const PlacedItem& item) const { return item.pTouchPoly().contentBounds().centre(); }
    Vec2 bin() const { return driver.centreOf({.file = "edbin.png"}); }

    /// Puts the chosen entry on a cell.
    PlacedItem& place(Cell cell) {
        driver.tap(middleOf(cell));
        // A refused item would leave another one last in the list, so the cell is checked before
        // the caller gets the wrong item.
        if (board().placed().empty() || board().placed().back()->pCell != cell) throw std::runtime_error("not placed");
        return *board().placed().back();
    }

    SavedGamesManager list() const { return SavedGamesManager(driver.engine().files); }

    ReserveData saved(int slot = 1) const {
        // Reads the file, not the board, and throws if the slot or its contents are not there.
        return ReserveFile(driver.engine().files, list().getGameById(slot)->first).read().value();
    }

    Driver driver{{.startScene = scene::kMainMenu}};
};

} // namespace pimbella::reserve
