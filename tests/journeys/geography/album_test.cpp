/*
 * Plays with the sticker album: the page it opens on, where a sticker may be dropped, two fingers
 * on one sticker, and filling the whole album. openWith completes countries before it opens the
 * album, and each of them gives a sticker in the row. Tests then drag stickers and check
 * positions, saved status and sounds.
 */
#include "drive/explorer.hpp"

#include <gmock/gmock.h>

namespace pimbella {
namespace {

struct TheAlbum : testing::Test {
    void openWith(const std::vector<std::string>& completed) {
        for (const std::string& country : completed) progress().completeGame(country);
        child.openFromMenu("diarybutton", scene::kAlbum);
    }

    ProgressManager& progress() const { return driver.app().gProgressManager; }
    std::vector<std::string> countries() const { return driver.app().gCountryInfoManager.getCountriesIds(); }
    Vec2 at(const std::string& country) const { return driver.centreOf({.file = Explorer::stickerFile(country)}); }

    // Sorts by where the stickers lie now, so the album must be open and show all of them.
    std::vector<std::string> leftToRight(std::vector<std::string> ids) const {
        std::ranges::sort(ids, {}, [this](const std::string& id) { return at(id).x; });
        return ids;
    }

    Driver driver{{.startScene = scene::kMainMenu}};
    Explorer child{driver};
};

TEST_F(TheAlbum, SaysWhenItIsEmptyAndOpensOnTheLastPageSeen) {
    openWith({});
    EXPECT_FALSE(driver.sees({.file = "previousbutton"}));
    child.turnToPageOf("australia");
    const auto page = driver.find({.file = "images/page"}).file;
    child.goBack(scene::kMainMenu);
    openWith({});
    EXPECT_EQ(driver.find({.file = "images/page"}).file, page);
    EXPECT_EQ(driver.log().played("nostickers"), 2);
}

TEST_F(TheAlbum, TakesAStickerOnlyNearItsSpotOnItsPageAndClosesTheGap) {
    openWith({"spain", "france", "italy", "japan"});
    const Vec2 japan = at("japan");
    child.pullSticker("japan", child.spotOf("japan")); // on another page
    EXPECT_EQ(at("japan"), japan);

    const auto row = leftToRight({"spain", "france", "italy"});
    const Vec2 first = at(row[0]);
    const Vec2 middle = at(row[1]);
    child.turnToPageOf(row[1]);
    // A drop 151 units off is refused and one 149 off is taken, so the reach of a spot ends
    // between the two.
    child.pullSticker(row[1], child.spotOf(row[1]) + Vec2{151, 0});
    EXPECT_EQ(at(row[1]), middle);
    child.pullSticker(row[1], child.spotOf(row[1]) + Vec2{149, 0});
    driver.wait(300ms);
    EXPECT_EQ(at(row[0]), first);
    // The right sticker has moved into the gap, while the left one stayed.
    EXPECT_EQ(at(row[2]), middle);

    // A placed sticker can no longer be dragged away. It also lies on the spot itself, not 149
    // units beside it where it was dropped.
    driver.drag(at(row[1]), {0, 0});
    EXPECT_LT(distance(at(row[1]), child.spotOf(row[1])), 0.1F);
    EXPECT_EQ(progress().getStickerStatus(row[1]), sticker::kPlaced);
    child.turnToPageOf("japan");
    EXPECT_FALSE(driver.sees({.file = Explorer::stickerFile(row[1])}));
    EXPECT_EQ(driver.log().played("gameok"), 1);
}

TEST_F(TheAlbum, AStickerStaysWithTheFingerThatTookItOver) {
    driver.engine().input.setMultitouch(true);
    openWith({"spain"});
    const Vec2 start = at("spain");
    driver.down(start);
    driver.move(start - Vec2{0, 10});
    driver.down(start + Vec2{20, 0}, 2);
    driver.move(start + Vec2{20, -200}, 2);
    driver.up(start - Vec2{0, 10});
    // Only the second finger's 200 units count. The first finger's 10 are not added, and lifting
    // it does not drop the sticker.
    EXPECT_LT(distance(at("spain"), start - Vec2{0, 200}), 0.1F);
}

TEST_F(TheAlbum, ScrollsByAFlatSwipeAndCheersTheLastOfAllStickers) {
    openWith(countries());
    const auto row = leftToRight(countries());
    const Vec2 start = at(row[3]);
    // Twice as far sideways as up, this stroke moves the row and lifts no sticker out of it.
    driver.drag(start, start + Vec2{-200, -100});
    EXPECT_LT(at(row[3]).x, start.x - 150);
    EXPECT_EQ(at(row[3]).y, start.y);
    driver.wait(2s);
    driver.drag({400, start.y}, {1300, start.y});
    driver.wait(3s);

    for (const std::string& country : row) {
        // The cheer must still be unheard before each sticker, so only the last one can set it
        // off.
        EXPECT_EQ(driver.log().played("finishalbum"), 0);
        child.turnToPageOf(country);
        child.pullSticker(country, child.spotOf(country));
        driver.wait(300ms);
    }
    EXPECT_EQ(driver.log().played("finishalbum"), 1);
    EXPECT_THAT(driver.log().missing, testing::IsEmpty());
}

} // namespace
} // namespace pimbella
