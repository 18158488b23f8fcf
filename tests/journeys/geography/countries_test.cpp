/*
 * Walks a child through one country from end to end, once for each place in the alphabet: the map,
 * the book of games, the suitcase, then the sticker in the album. One driver runs the app and the
 * explorer acts through it. The app is killed near the end, so the last checks read what was
 * stored.
 */
#include "drive/explorer.hpp"

#include <gmock/gmock.h>

namespace pimbella {
namespace {

using testing::IsEmpty;

constexpr int kCountries = 48;

/// The parameter is the country's place in the alphabet. Screen shapes and languages take turns among the countries.
struct EveryCountry : testing::TestWithParam<int> {
    static LaunchOptions options() {
        constexpr Size kScreens[] = {{1334, 750}, {1024, 768}, {1624, 750}};
        constexpr const char* kLanguages[] = {"en", "es", "la", "de", "fr", "it", "pt", "ru"};
        // Three and eight share no factor, so 24 countries in a row meet each pairing of screen
        // and language once, and 48 meet it twice. Place 10 gets 1024x768 and "la".
        return {.size = kScreens[GetParam() % std::size(kScreens)],
                .language = kLanguages[GetParam() % std::size(kLanguages)],
                .startScene = scene::kMainMenu};
    }

    Driver driver{options()};
    Explorer child{driver};
};

TEST_P(EveryCountry, LeadsFromTheMapToItsStickerInTheAlbum) {
    const std::vector<std::string> countries = driver.app().gCountryInfoManager.getCountriesIds();
    // The parameter indexes this list next, so a shorter list has to stop the test here.
    ASSERT_EQ(countries.size(), kCountries);
    const std::string& country = countries[GetParam()];
    SCOPED_TRACE(country);

    child.openFromMenu("geographybutton", scene::kWorldMap);
    child.travelTo(country);
    child.playGames();
    child.openSuitcase();
    driver.waitForScene(scene::kWorldMap);
    child.waitForZoom();
    EXPECT_TRUE(driver.sees({.kind = "skeleton", .animation = "idle", .item = country}));

    child.goBack(scene::kMainMenu);
    child.openFromMenu("diarybutton", scene::kAlbum);
    child.turnToPageOf(country);
    // The sticker is pulled to a point 50 units from its spot, yet is expected within 0.1 of the
    // spot after the restart.
    child.pullSticker(country, child.spotOf(country) + Vec2{30, -40});

    driver.restartAfterKill();
    child.openFromMenu("diarybutton", scene::kAlbum);
    child.turnToPageOf(country);
    EXPECT_LT(distance(driver.centreOf({.file = Explorer::stickerFile(country)}), child.spotOf(country)), 0.1F);
    EXPECT_EQ(driver.log().played("gamewrong"), 0);
    EXPECT_THAT(driver.log().missing, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Geography, EveryCountry, testing::Range(0, kCountries));

} // namespace
} // namespace pimbella
