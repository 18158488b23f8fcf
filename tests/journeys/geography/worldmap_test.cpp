/*
 * Drives the world map by touch and checks where it comes to rest, which music it plays and which
 * popup it opens. The fixture starts on the map, and its tests compare the corner of one map tile
 * before and after a gesture. A separate suite starts from the menu in each language, because it
 * has to finish countries before the map is built.
 */
#include "drive/explorer.hpp"

#include <gmock/gmock.h>

namespace pimbella {
namespace {

using map::kContinents;
using testing::ElementsAre;
using testing::IsEmpty;

const map::Continent& kAfrica = kContinents[0];
const map::Continent& kEurope = kContinents[1];

struct TheWorldMap : testing::Test {
    TheWorldMap() { driver.waitForScene(scene::kWorldMap); }

    // The corner of this one tile stands for the whole map: it shifts with a drag and with a zoom,
    // so an equal corner means that the map is back where it was.
    Vec2 mapCorner() const {
        const Box tile = driver.find({.file = "map1.png"}).bounds;
        return {tile.xMin, tile.yMin};
    }

    std::vector<std::string> tunes() const {
        std::vector<std::string> names;
        // Only channels above 30 are kept, which leaves speech and effects out. The folder is cut
        // off, so an entry reads "africa.mp3 32"; a name without a slash stays whole, since npos +
        // 1 is 0.
        for (const auto& [file, channel] : driver.log().sounds) {
            if (channel > 30) names.push_back(fmt::format("{} {}", file.substr(file.rfind('/') + 1), channel));
        }
        return names;
    }

    Driver driver{{.startScene = scene::kWorldMap}};
    Explorer child{driver};
};

TEST_F(TheWorldMap, ZoomsByATapGlidesOnByADragAndRemembersWhereItWas) {
    const Vec2 whole = mapCorner();
    // With the whole map showing there is nowhere to drag it, so the corner must not move.
    driver.drag({100, 400}, {300, 500});
    EXPECT_EQ(mapCorner(), whole);

    child.zoomTo(kAfrica);
    driver.tap({1100, 200}); // Asia, were the whole map showing
    driver.drag({200, 400}, {620, 400});
    driver.wait(300ms);
    EXPECT_FALSE(driver.sees({.file = "pointer.png"})); // the open sea
    driver.drag({100, 600}, {250, 400});
    child.waitForZoom();
    EXPECT_TRUE(driver.sees({.item = "brazil"}));

    // Leaving for the menu and coming back must restore the zoomed view, Brazil included, without
    // another drag.
    child.goBack(scene::kMainMenu);
    child.openFromMenu("geographybutton", scene::kWorldMap);
    child.waitForZoom();
    EXPECT_TRUE(driver.sees({.item = "brazil"}));
    driver.tap({.file = "magnifier"});
    driver.wait(1500ms);
    EXPECT_EQ(mapCorner(), whole);
    EXPECT_FALSE(driver.sees({.file = "magnifier"}) || driver.sees({.item = "brazil"}));
    // The second "southam.mp3" belongs to the return from the menu: the map takes up the tune of
    // the continent it remembered, not the tune of the whole map.
    EXPECT_THAT(tunes(),
                ElementsAre("menu.mp3 31", "africa.mp3 32", "southam.mp3 31", "southam.mp3 31", "menu.mp3 32"));
    // The scene was entered twice, but its speech is heard on the first visit only.
    EXPECT_EQ(driver.log().played("en/worldmap.mp3"), 1);
}

TEST_F(TheWorldMap, StopsAtItsEdgeOnThatAxisAlone) {
    child.zoomTo(kContinents[4]);
    const Vec2 before = mapCorner();
    // The finger goes 100 right and 50 up. The map is already at its edge sideways, so only the 50
    // up may show.
    driver.stroke(std::array{Vec2{100, 600}, Vec2{200, 550}});
    EXPECT_LT(distance(mapCorner(), before + Vec2{0, -50}), 0.1F);
}

TEST_F(TheWorldMap, FollowsOnlyTheLatestOfTwoFingers) {
    driver.engine().input.setMultitouch(true);
    child.zoomTo(kAfrica);
    const Vec2 before = mapCorner();
    driver.down({200, 400});
    driver.down({100, 600}, 2);
    // The second finger moves by 10 and the first by 1. A sum of 10 rather than 11 shows that the
    // earlier finger no longer counts.
    driver.move({110, 600}, 2);
    driver.move({201, 400});
    EXPECT_LT(distance(mapCorner(), before + Vec2{10, 0}), 0.1F);
}

TEST_F(TheWorldMap, AWobblyDoubleTapStillEndsWithTheContinentsIcons) {
    const Vec2 europe = driver.centreOf({.item = kEurope.id});
    driver.tap(europe);
    // The second tap slides by 3 units, so it arrives as a short drag while the zoom from the
    // first is still under way.
    driver.drag(europe, europe + Vec2{3, 0}, 50ms);
    driver.wait(1s);
    EXPECT_EQ(driver.find({.item = "spain"}).alpha, 1);
}

TEST_F(TheWorldMap, ThePopupClosesOnlyFromBesideItsPanelAndStartsTheBookOnce) {
    child.zoomTo(kEurope);
    child.openPopup("france");
    // A tap on the panel itself must leave the popup open; the tap at the left of the screen falls
    // beside it and closes it.
    driver.tap({.file = "final_france"});
    EXPECT_TRUE(driver.overlay());
    driver.tap({100, 400});
    EXPECT_FALSE(driver.overlay());
    driver.wait(200ms);

    child.openPopup("italy");
    driver.tap({.file = "playbutton.png"});
    // Play is pressed a second time after the tap above. One speech and one event show that the
    // book did not start twice.
    child.pressPlay();
    EXPECT_EQ(driver.log().played("en/italy.mp3"), 1);
    // France is missing from the events because its popup was closed without playing.
    EXPECT_THAT(driver.log().analytics,
                ElementsAre(drive::Journal::Event{"geography_game_start", R"({"country":"italy","repetition":true})"}));
}

struct InEachLanguage : testing::TestWithParam<const char*> {};

TEST_P(InEachLanguage, EveryIconAndLabelOpensItsOwnPopupWhoseTextFits) {
    const std::string language = GetParam();
    // Starting in the menu leaves time to complete countries before the map scene reads the
    // progress.
    Driver driver({.language = language, .startScene = scene::kMainMenu});
    Explorer child(driver);
    App& app = driver.app();
    // Half the languages meet the completed countries' animations, the others the pointers.
    for (const std::string& id : app.gCountryInfoManager.getCountriesIds()) {
        // "de", "en", "es" and "fr" sort before "g" and get the completed countries; "it", "la",
        // "pt" and "ru" do not.
        if (language < "g") app.gProgressManager.completeGame(id);
    }
    driver.gotoScene(scene::kWorldMap);

    for (const map::Continent& continent : kContinents) {
        child.zoomTo(continent);
        for (const std::string& country : child.countriesOf(continent)) {
            SCOPED_TRACE(country);
            for (const bool byLabel : {false, true}) {
                if (!byLabel && language != "en" && language != "ru") continue; // Only the labels differ.
                // The first node found for a country is its icon and the last its label. They are
                // looked up again on each round, as the popup has been opened and closed in
                // between.
                const std::vector<drive::Node> parts = driver.findAll({.item = country});
                driver.tap(byLabel ? parts.back().centre() : parts.front().centre());
                driver.waitForScene(scene::kWorldMapPopup);
                ASSERT_TRUE(driver.sees({.file = flagThumb(country)})) << byLabel;
                const std::string description = *app.gCountryInfoManager.getCountryDescription(country);
                // Y grows downwards, so the text fits when its lower edge lies above the upper
                // edge of the play button.
                EXPECT_LT(driver.find({.text = description}).bounds.yMax,
                          driver.find({.file = "playbutton"}).bounds.yMin);
                driver.tap({10, 400});
                driver.wait(200ms);
            }
        }
        // The next continent can be zoomed to only from the whole map, and the wait covers the
        // zoom back out.
        driver.tap({.file = "magnifier"});
        driver.wait(1500ms);
    }
    EXPECT_THAT(driver.log().missing, IsEmpty());
}

// The language code becomes the end of the test's name, so a failure shows the language at once.
INSTANTIATE_TEST_SUITE_P(TheWorldMap, InEachLanguage, testing::Values("en", "es", "la", "de", "fr", "it", "pt", "ru"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace pimbella
