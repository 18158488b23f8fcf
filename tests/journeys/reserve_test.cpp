/*
 * Follows a reserve through its life as a child sees it: created from the list, built up, closed,
 * found again and deleted. The steps go through the real menus, and the stored list and files are
 * checked beside the screen. The helpers depend on order: the list must be open before a reserve
 * is created, and a question must be on screen before it is answered.
 */
#include "journeys/ranger.hpp"

namespace pimbella::reserve {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

struct Reserve : Ranger {
    void openList() {
        driver.waitForScene(scene::kMainMenu);
        driver.tap({.item = "animalreservebutton"});
        driver.waitForScene(scene::kSelectReserve);
    }

    void play() {
        driver.waitForScene(scene::kCreateReserve);
        driver.tap({.file = "selectbutton"});
        driver.waitForScene(scene::kAnimalReserve);
    }

    void askToDelete(std::string_view avatar) {
        // Dropping an avatar on the bin deletes nothing yet; it only brings up the question.
        driver.drag(driver.centreOf({.file = avatar}), bin());
        driver.waitForScene(scene::kGenericPopup);
    }

    /// Closes the question, and waits for the avatars to glide to their places.
    void answer(const drive::Query& button) {
        driver.tap(button);
        // The overlay has to be gone and the fade over before positions are worth comparing.
        ASSERT_TRUE(driver.waitUntil([&] { return !driver.overlay() && !driver.engine().scenes.fading(); }));
        driver.wait(300ms);
    }
};

TEST_F(Reserve, AChildBuildsOneAndFindsItAllAgain) {
    openList();
    // With no reserve saved yet, the list leads straight on to creating one.
    driver.waitForScene(scene::kCreateReserve);
    driver.tap({.file = "avatar3"});
    driver.tap({.file = "templatethumbemptysand"});
    // The template's name slides in, and the button is pressed only after the chosen one has
    // arrived.
    ASSERT_TRUE(driver.waitUntil([&] { return driver.centreOf({.text = "SAND"}).x < 690; }));
    play();
    EXPECT_EQ(list().getGameById(1)->second.avatarId, 3);
    EXPECT_TRUE(driver.sees({.file = "terrains/sand.png"}));

    // The first spot that has nothing in front of it.
    const auto isClear = [&](Cell corner) {
        return std::ranges::none_of(board().placed(), [&](const PlacedItem* item) {
            return distance(item->contentPosition(), middleOf(corner)) < 70;
        });
    };
    // Goes down the diagonal, (12, 12), (13, 13) and so on, until no item of the template lies
    // within 70 units. A nearer one could catch the taps meant for the ground.
    Cell spot{12, 12};
    while (!isClear(spot)) spot = {spot.row + 1, spot.column + 1};
    const auto near = [&](int rows, int columns) { return Cell{spot.row + rows, spot.column + columns}; };
    const std::size_t atFirst = board().placed().size();

    choose("terrains", "path2icon");
    // The path comes from the row above, turns at the spot and leaves by the next column, so the
    // spot must show the bend that joins up and right.
    for (const Cell cell : {near(-1, 0), spot, near(0, 1)}) driver.tap(middleOf(cell));
    EXPECT_TRUE(driver.sees({.file = "path2_UR.png"}));
    choose("nature", "/oakicon");
    // The first oak goes straight into the bin; only the second stays, which is why one item more
    // than at first is expected after the restart.
    driver.drag(grip(place(near(1, 1))), bin());
    const PlacedItem& oak = place(near(-1, -1));
    // The oak is gripped by its own middle, not by its cell, so the finger moves by the distance
    // between the two cells.
    driver.drag(grip(oak), grip(oak) + middleOf(near(2, -1)) - middleOf(near(-1, -1)));
    EXPECT_EQ(oak.pCell, near(2, -1));

    const Vec2 thumb = middleOf({25, 25});
    driver.down(thumb);
    driver.down(thumb + Vec2{50, 0}, 2);
    // The fingers go from 50 to 240 units apart, which spreads them 4.8 times as far.
    driver.move(thumb + Vec2{240, 0}, 2);
    driver.up(thumb + Vec2{240, 0}, 2);
    driver.up(thumb);
    EXPECT_NEAR(board().xScale, 1.2, 1e-3);
    EXPECT_NEAR(driver.centreOf({.file = "magnifier"}).y, 525 - 3 * 76, 0.1);
    // The magnifier also works as a slider. At 228 units above 525 it stood for 1.2, and at 150
    // above it stands for 0.875, so 78 units are worth 0.325.
    driver.drag(driver.centreOf({.file = "magnifier"}), {1283, 375});
    EXPECT_FLOAT_EQ(board().xScale, 0.875F);
    goBackTo(scene::kMainMenu);

    driver.restartAfterKill();
    openList();
    driver.tap({.file = "avatar3"});
    driver.waitForScene(scene::kAnimalReserve);
    // A reserve that is opened again starts in play mode, as the pause button shows.
    EXPECT_TRUE(driver.sees({.file = "path2_UR.png"}) && driver.sees({.file = "pausebutton"}));
    ASSERT_THAT(board().placed(), SizeIs(atFirst + 1));
    EXPECT_EQ(board().placed().back()->pCell, near(2, -1));
    EXPECT_TRUE(agreesWithItsItems(saved()));

    // Closing the window saves too.
    choose("terrains", "watericon");
    driver.tap(middleOf(near(-1, 0)));
    driver.restart();
    EXPECT_EQ(saved().pMapData.terrainAt(near(-1, 0)), "water");
    for (const char* sound : {"en/choosetemplate", "en/selectgame", "paperbin", "sound/background"}) {
        EXPECT_GT(driver.log().played(sound), 0) << sound;
    }
}

TEST_F(Reserve, TheEighthFillsTheListAndDeletingOneMakesRoom) {
    // Seven reserves are made directly in the files, leaving room for exactly one more.
    for (int i = 0; i < 7; ++i) ASSERT_TRUE(load(driver.engine().files, {}, 100));
    openList();
    driver.tap({.file = "newgamebutton"});
    play();
    goBackTo(scene::kMainMenu);
    enter(scene::kSelectReserve);
    EXPECT_THAT(driver.findAll({.file = "savedgames/avatar"}), SizeIs(8));
    EXPECT_FALSE(driver.sees({.file = "newgamebutton"}));

    // Entering without naming a reserve would normally create one. With eight in the list it has
    // to lead back to the list instead.
    driver.gotoScene(scene::kAnimalReserve);
    driver.waitForScene(scene::kSelectReserve);
    EXPECT_THAT(list().getSortedIds(), SizeIs(8)) << "there is never a ninth";

    const Vec2 second = driver.centreOf({.file = "avatar2"});
    const Vec2 last = driver.centreOf({.file = "avatar8"});
    // Both ways of declining must leave the avatar in its place and the bin closed.
    for (const drive::Query& button : {drive::Query{.item = "nobutton"}, {.file = "backbutton"}}) {
        askToDelete("avatar2");
        answer(button);
        EXPECT_EQ(driver.centreOf({.file = "avatar2"}), second);
        EXPECT_TRUE(driver.sees({.file = "closedbin"}));
    }
    askToDelete("avatar2");
    answer({.item = "yesbutton"});
    EXPECT_FALSE(driver.sees({.file = "avatar2"}));
    // The later avatars move up by one place, and the button for a new game returns at the end,
    // where the eighth was.
    EXPECT_EQ(driver.centreOf({.file = "avatar3"}), second);
    EXPECT_EQ(driver.centreOf({.file = "newgamebutton"}), last);
    // The ids are not renumbered; the deleted one leaves a gap.
    EXPECT_THAT(list().getSortedIds(), ElementsAre(1, 3, 4, 5, 6, 7, 8));
    // The question was asked three times, twice declined and once confirmed.
    EXPECT_EQ(driver.log().played("en/deletegame"), 3);
}

TEST_F(Reserve, TheHistoryLeadsBackToTheSameReserve) {
    openList();
    play();
    const std::size_t items = board().placed().size();
    goBackTo(scene::kMainMenu);
    enter(scene::kCopyright);
    // The back button leads past the menu to the reserve. The same number of items and a single id
    // show that it was reopened, not made anew.
    goBackTo(scene::kAnimalReserve);
    EXPECT_THAT(board().placed(), SizeIs(items));
    EXPECT_THAT(list().getSortedIds(), SizeIs(1));
}

} // namespace
} // namespace pimbella::reserve
