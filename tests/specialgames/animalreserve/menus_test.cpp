/*
 * Tries the two forms of the reserve's editing menu on a blank scene, by pressing their pictures
 * and reading the menu's state. In the first, a press on an item chooses it and each page keeps
 * its own choice. In the second, terrain comes from a palette and animals are dragged out, which
 * hands the new item to a callback. Both report through another callback when editing is switched,
 * which the tests count.
 */
#include "drive/driver.hpp"
#include "specialgames/animalreserve/animalreservemenu.hpp"
#include "specialgames/animalreserve/animalreservemenu_dragging.hpp"

#include <gmock/gmock.h>

namespace pimbella::reserve {
namespace {

/// An empty screen, with the real pictures.
struct ReserveMenus : testing::Test {
    ReserveMenus() {
        driver.engine().scenes.define("blank", [](const SceneSetup& setup) { return std::make_unique<Scene>(setup); });
        driver.gotoScene("blank");
        driver.waitForScene("blank");
    }

    // Looked up at each call, so it belongs to whichever scene is current.
    Group& view() const { return driver.engine().scenes.current()->view; }

    void press(const drive::Query& what) {
        driver.tap(what);
        driver.wait(700ms); // The longest of the slides and springs.
    }

    // Must stay above the catalogue, which is loaded from the driver's files; members are
    // initialised in the order of declaration.
    Driver driver;
    Catalogue catalogue = loadCatalogue(driver.engine().files);
    int toggles = 0;
};

TEST_F(ReserveMenus, EachPageRemembersItsOwnChoice) {
    // Set before the menu is built, so that path2 is left out of the page. The items after it must
    // close the gap, which puts path3 just 230 from grass6.
    catalogue.pages[0].entries[1].itemData.foreditorsonly = 1;
    const auto& menu = view().add<AnimalReserveMenu>(driver.app(), catalogue, [this] { ++toggles; });
    const auto chosen = [&] { return menu.getSelectedItem() != nullptr ? menu.getSelectedItem()->id : "nothing"; };
    press({.file = "pausebutton"});
    EXPECT_TRUE(menu.isEditing());
    EXPECT_FALSE(driver.sees({.file = "hand"}));

    press({.file = "menu/terrains.png"});
    EXPECT_FALSE(driver.sees({.file = "path2icon"}));
    EXPECT_FLOAT_EQ(driver.centreOf({.file = "path3icon"}).y - driver.centreOf({.file = "grass6icon"}).y, 230);
    press({.file = "grass6icon"});
    press({.file = "watericon"});
    EXPECT_EQ(chosen(), "water");
    // Choosing water must also take the mark off grass6, which was pressed just before.
    EXPECT_EQ(driver.findAll({.file = "itemselected"}).size(), 1U);
    press({.file = "menu/wildanimals.png"});
    EXPECT_EQ(chosen(), "nothing");
    press({.file = "menu/terrains.png"});
    EXPECT_EQ(chosen(), "water");

    const Box resting = driver.find({.file = "watericon"}).bounds;
    // Two taps without a pause, then a third with one. Water starts out chosen, so the taps turn
    // it off, on and off again, ending with nothing.
    for (int i = 0; i < 2; ++i) driver.tap(resting.centre());
    press({.file = "watericon"});
    EXPECT_EQ(chosen(), "nothing");
    EXPECT_EQ(driver.find({.file = "watericon"}).bounds, resting) << "quick taps must not shrink it for good";

    press({.file = "playbutton"});
    // One call for opening the menu and one for closing it.
    EXPECT_EQ(toggles, 2);
    EXPECT_FALSE(menu.isEditing() || driver.sees({.file = "selected.png"}) || driver.sees({.file = "submenubg"}));
}

TEST_F(ReserveMenus, TheDragOutFormHasAPaletteAndHandsItemsOver) {
    std::vector<std::string> draggedOut;
    const auto onDragOut = [&](PlacedItem& item, Vec2, const Touch&) {
        draggedOut.push_back(item.itemData.id);
        // The test takes the item over and drops its listeners, so it no longer responds to
        // touches.
        item.clearListeners();
    };
    const auto& menu = view().add<DraggingMenu>(driver.app(), catalogue, onDragOut, [this] { ++toggles; });
    EXPECT_EQ(menu.getSelectedTerrain()->id, "grass6");
    press({.kind = "circle"});
    EXPECT_TRUE(menu.isEditing() && toggles == 1);

    press({.file = "terrainsbg"});
    press({.file = "waterflat"});
    EXPECT_EQ(menu.getSelectedTerrain()->id, "water");
    EXPECT_FALSE(driver.sees({.file = "terrainsmenubg"}));

    press({.file = "menu/wildanimals.png"});
    const Vec2 lion = driver.centreOf({.file = "/lionicon"});
    // A drag of only 60 sideways must not bring out a lion. The longer one must, and the list then
    // holds exactly one.
    driver.drag(lion, lion + Vec2{60, 0});
    EXPECT_FALSE(driver.sees({.file = "lion.json"}));
    driver.drag(lion, {700, 300});
    EXPECT_TRUE(driver.sees({.file = "lion.json"}));
    EXPECT_THAT(draggedOut, testing::ElementsAre("lion"));
    EXPECT_THAT(driver.log().missing, testing::IsEmpty());
}

} // namespace
} // namespace pimbella::reserve
