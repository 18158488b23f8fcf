/*
 * Tests the rules of the reserve's board: where items fit, what becomes of one held in the air,
 * the bin, scrolling, walkers and the drawing order. The fixture goes straight into a new reserve,
 * and its helpers plant, carry and check items. The recurring concern is that three things agree
 * at any moment: the items, the grid of taken cells and the saved file, even if the app is
 * suspended in the middle of a gesture.
 */
#include "journeys/ranger.hpp"
#include "specialgames/animalreserve/model/depth.hpp"
#include "specialgames/animalreserve/templates.hpp"

namespace pimbella::reserve {
namespace {

using testing::SizeIs;

constexpr Cell kHome{20, 20};
constexpr Cell kAway{30, 36};

struct ReserveBoard : Ranger {
    ReserveBoard() { enter(scene::kAnimalReserve); }

    PlacedItem& plantOak(Cell cell) {
        choose("nature", "/oakicon");
        return place(cell);
    }

    /// Takes an item by a finger and moves it so many cells, without letting go.
    Vec2 carry(const PlacedItem& item, Cell to) {
        // An item is gripped away from its cell's middle, so the distance between the cells is
        // added to the grip. The item must still have its cell, which it loses once it is in the
        // air. The end point is returned for the test to let go there.
        const Vec2 end = grip(item) + middleOf(to) - middleOf(*item.pCell);
        driver.down(grip(item));
        driver.move(end);
        return end;
    }

    void expectSavedAt(Cell cell) {
        // Suspending makes the app save, at whatever point the gesture has reached. The last item
        // in the file is the one checked, so the item in question has to be the newest.
        driver.suspend();
        const ReserveData reserve = saved();
        EXPECT_EQ(reserve.pItems.back().cell, cell);
        EXPECT_EQ(reserve.pItems.back().position, mapToWorldCoords(cell));
        EXPECT_TRUE(agreesWithItsItems(reserve));
    }
};

TEST_F(ReserveBoard, WhatDoesNotFitIsRefusedAndNoSaveCatchesAnItemInTheAir) {
    plantOak(kAway);
    // The oak is still the chosen entry, so one tap plants the second.
    driver.tap(middleOf({35, 20}));
    const Handle<PlacedItem> oak = board().placed().back();
    driver.tap({.file = "playbutton"});
    driver.tap(middleOf(kHome));
    EXPECT_THAT(board().placed(), SizeIs(2)) << "nothing is built in play mode";

    choose("buildings", "cottageicon");
    // So near the edge the cottage does not fit. It shows in half-transparent red for a moment and
    // is gone within half a second, never having joined the board.
    driver.tap(middleOf({20, 51}));
    EXPECT_EQ(driver.find({.file = "cottage.png"}).fill, (Color{1, 0, 0, 0.5F}));
    driver.wait(500ms);
    EXPECT_FALSE(driver.sees({.file = "cottage.png"}));

    driver.tap(grip(*oak));
    // The cell aimed at belongs to the first oak, so this drop is bound to be refused.
    const Vec2 end = carry(*oak, kAway);
    // Though the oak is in the air, the save must hold it at the cell it came from.
    expectSavedAt({35, 20});
    driver.move(bin());
    EXPECT_TRUE(driver.sees({.file = "openedbin"}));
    expectSavedAt({35, 20});
    driver.move(end);
    driver.move(end);
    driver.up(end);
    driver.step();
    expectSavedAt({35, 20});
    // The cell stays empty while the oak flies back and is set again when it lands, so a save
    // during the flight is checked first.
    ASSERT_TRUE(driver.waitUntil([&] { return oak->pCell.has_value(); }));
    expectSavedAt({35, 20});
    EXPECT_FALSE(driver.sees({.kind = "polygon"})) << "it is no longer selected";
}

TEST_F(ReserveBoard, TheBinTakesThingsButNoPeople) {
    plantOak(kHome);
    // The oak just planted is still selected, so pressing the bin removes it and frees its cell.
    press("closedbin");
    EXPECT_TRUE(board().grid()[kHome].isFree);
    EXPECT_EQ(driver.log().played("paperbin"), 1);

    choose("characters", "keepericon");
    PlacedItem& keeper = place(kHome);
    driver.drag(grip(keeper), bin());
    ASSERT_TRUE(driver.waitUntil([&] { return keeper.pCell.has_value(); }));
    // The other way to the bin, select and then press, is refused as well. Each attempt plays the
    // same sound, hence two.
    driver.tap(grip(keeper));
    driver.tap(bin());
    EXPECT_EQ(driver.log().played("pimbellano1"), 2);
    EXPECT_THAT(board().placed(), SizeIs(1));
    expectSavedAt(kHome);
}

TEST_F(ReserveBoard, ASecondFingerCannotTakeTheCellOfAnItemInTheAir) {
    PlacedItem& oak = plantOak(kHome);
    const Vec2 end = carry(oak, kAway);
    // The second finger tries the cell the oak left, the oak itself, the bin and the play button.
    // None of them may have an effect while the first finger holds the oak.
    for (const Vec2 at : {middleOf(kHome), grip(oak), bin(), driver.centreOf({.file = "playbutton"})}) {
        driver.down(at, 2);
        driver.up(at, 2);
    }
    driver.move(end + Vec2{50, 0});
    driver.up(end + Vec2{50, 0});
    EXPECT_THAT(board().placed(), testing::ElementsAre(&oak));
    expectSavedAt(kHome);
}

TEST_F(ReserveBoard, AnItemAtTheEdgeScrollsTheBoardButNotOutOfSight) {
    PlacedItem& oak = plantOak(kHome);
    driver.down(grip(oak));
    driver.move({90, 375});
    const Vec2 before = board().position();
    const Vec2 underFinger = oak.contentPosition();
    driver.step();
    // One frame moves the board by 25 units times the smallest zoom, while the oak stays under the
    // finger, which has not moved.
    EXPECT_EQ(board().position(), (before + Vec2{25 * kMinZoom, 0}));
    EXPECT_EQ(oak.contentPosition(), underFinger);
    driver.wait(10s);
    // Ten seconds are more than enough to reach the limit, where the ground's left edge comes to
    // rest around the middle of the screen.
    EXPECT_NEAR(board().ground().contentBounds().xMin, 667, 60);
}

TEST_F(ReserveBoard, APersonKeepsToThePathAndStandsStillForTheEditor) {
    choose("terrains", "path2icon");
    // With two cells of path the keeper has only one way to go, so her steps can be foretold.
    for (const int column : {20, 21}) driver.tap(middleOf({20, column}));
    choose("characters", "keepericon");
    PlacedItem& keeper = place(kHome);
    driver.tap({.file = "playbutton"});
    EXPECT_EQ(keeper.pCell, (Cell{20, 21})) << "coming closer, she takes her next cell at once";
    driver.waitFor({.file = "keeper.json", .animation = "right"});
    driver.waitFor({.file = "keeper.json", .animation = "left"});
    driver.wait(1s);
    EXPECT_EQ(keeper.pCell, (Cell{20, 21})) << "going away, only when she arrives";

    // She is stopped on her way back to the first cell. Her own cell is still the second, so that
    // is where she has to be put.
    driver.tap({.file = "pausebutton"});
    driver.wait(200ms);
    EXPECT_EQ(keeper.position(), mapToWorldCoords({20, 21}));
    EXPECT_TRUE(driver.sees({.file = "keeper.json", .animation = "idle"}));
}

TEST_F(ReserveBoard, ACellThatTwoWalkersShareStaysTakenUntilBothHaveLeft) {
    choose("wildanimals", "/lionicon");
    PlacedItem& first = place(kHome);
    PlacedItem& second = place(kAway);
    // Both lions now stand on the first cell. When the first one leaves, that cell must stay taken
    // for the second, although its former owner has gone.
    board().moveAnchor(second, kHome);
    board().moveAnchor(first, kAway);
    EXPECT_TRUE(agreesWithItsItems(board().record()));
}

struct ReserveTemplates : Ranger, testing::WithParamInterface<ReserveTemplate> {};

TEST_P(ReserveTemplates, OpensInOrderAndComesAlive) {
    enter(scene::kAnimalReserve, ReserveParams{.templateId = GetParam().id});
    // The file is read as soon as the scene is up, so a new reserve is saved on opening. It serves
    // as the starting point for the comparison below.
    const ReserveData start = saved();
    EXPECT_TRUE(agreesWithItsItems(start));
    ASSERT_EQ(board().placed().size(), start.pItems.size());

    driver.wait(5s); // The longest pause before a step, and some of the step.
    std::vector<Extent> extents;
    // The index runs alongside the items, relying on the sizes compared above. Items that follow
    // something must have moved after the wait, and the others must stand exactly where they
    // started.
    for (std::size_t i = 0; const PlacedItem* item : board().placed()) {
        EXPECT_EQ(item->position() != start.pItems[i++].position, item->itemData.follow.has_value())
            << item->itemData.id;
        extents.push_back(extentOf(item->pShape, *item->pCell));
    }
    std::vector<DisplayObject*> backToFront;
    // The order is worked out again from the cells the items occupy now, so it shows whether the
    // layer was kept sorted while the animals walked.
    for (const std::size_t index : depthOrder(extents)) backToFront.push_back(board().placed()[index]);
    EXPECT_EQ(board().itemLayer().children(), backToFront);
    EXPECT_TRUE(driver.sees({.animation = "walk"}));
    EXPECT_TRUE(agreesWithItsItems(board().record()));
    EXPECT_THAT(driver.log().messages, Not(Contains(testing::HasSubstr("No existing animation"))));
}

// The template's id becomes the test's name, so it has to be unique and made of characters that
// GoogleTest allows.
INSTANTIATE_TEST_SUITE_P(, ReserveTemplates, testing::ValuesIn(kTemplates),
                         [](const auto& test) { return test.param.id; });

} // namespace
} // namespace pimbella::reserve
