#include "core/libs/navigationbuttons/relays.hpp"
#include "core/smallapp.hpp"

namespace pimbella {
namespace {

using testing::ElementsAre;

struct Navigation : SmallApp {
    Navigation() : SmallApp({.platform = "Android"}) {}

    /// Routes go by name alone, so an empty scene can stand in for any screen.
    void standIn(const std::string& name) {
        engine().scenes.define(name, [this](const SceneSetup& setup) {
            received = setup.params.get<int>();
            return std::make_unique<SoleScene>(app(), setup);
        });
    }

    void enter(const std::string& name, const SceneParams& params = {}) {
        standIn(name);
        app().gotoScene(name, {.params = params});
    }

    // Newest first: the front is the scene last recorded.
    std::vector<std::string> history() const {
        std::vector<std::string> names;
        for (const SceneHistoryEntry& entry : app().gBackButton->history()) names.push_back(entry.scene);
        return names;
    }

    int received = 0;
};

TEST_F(Navigation, TheHistoryKeepsTheOldestAndTheFourNewestAndGoesBackWithTheFirstParams) {
    for (const char* name : {"b", "c", "d"}) enter(name);
    enter("e", 1);
    enter("e", 2);
    enter("reloading");
    enter("f");
    // Seven visits leave five entries: b drops out as the fifth newest, reloading is not recorded,
    // and the second visit to e adds nothing.
    EXPECT_THAT(history(), ElementsAre("f", "e", "d", "c", scene::kOrnSplash));

    app().gBackButton->doAction();
    EXPECT_EQ(driver.scene(), "e");
    // The second visit brought 2, yet the entry still holds the 1 of the first.
    EXPECT_EQ(received, 1);
    EXPECT_THAT(history(), ElementsAre("e", "d", "c", scene::kOrnSplash));
}

TEST_F(Navigation, TheButtonsRoutesLeaveTheHistoryAloneAndTheKeysAreRecorded) {
    using namespace scene; // NOLINT(google-build-using-namespace)
    // The destinations need a definition too, since enter() defines just the scene it goes to.
    for (const char* name : {kMainMenu, kWorldMap}) standIn(name);
    for (const auto& [from, to] : {std::pair{kBookScene, kWorldMap},
                                   {kWorldMap, kMainMenu},
                                   {kDressingRoom, kMainMenu},
                                   {kAnimalReserve, kMainMenu},
                                   {kSelectReserve, kMainMenu},
                                   {kKitchen, kMainMenu},
                                   {kAlbum, kMainMenu}}) {
        enter(from);
        app().gBackButton->doAction();
        EXPECT_EQ(driver.scene(), to);
        // The button reached the destination without recording it; below, the key takes the same
        // route and the destination comes to the front.
        EXPECT_EQ(history().front(), from);

        enter(from);
        driver.back();
        EXPECT_EQ(driver.scene(), to);
        EXPECT_EQ(history().front(), to);
    }
}

TEST_F(Navigation, TheKeyClosesOverlaysLeavesTheRewardForTheMapAndFinallyExits) {
    for (const char* name : {scene::kWorldMap, scene::kWorldMapPopup, scene::kGameCompleted}) standIn(name);
    enter(scene::kFry);
    engine().scenes.showOverlay(scene::kWorldMapPopup);
    driver.back();
    EXPECT_EQ(app().getCurrentSceneName(), scene::kFry);

    // Unlike the popup, this overlay is not merely closed: the key goes on to the world map, and
    // one more press after the licence splash exits.
    engine().scenes.showOverlay(scene::kGameCompleted);
    for (const char* next : {scene::kWorldMap, scene::kMainMenu, scene::kLicenseSplash}) {
        driver.back();
        EXPECT_EQ(app().getCurrentSceneName(), next);
    }
    EXPECT_FALSE(driver.exited());
    driver.back();
    EXPECT_TRUE(driver.exited());
}

TEST_F(Navigation, RelaysHandOnTheirParamsAndOnlyTheLoadingRelaysTargetIsRecorded) {
    addPicture("resource/loading/loadingkitchen.png");
    standIn(scene::kKitchen);
    gotoSceneLoading(app(), scene::kKitchen, 7);
    EXPECT_TRUE(driver.sees({.file = "loadingkitchen.png"}));
    driver.waitForScene(scene::kKitchen);
    EXPECT_EQ(received, 7);

    standIn("other");
    // This relay is told not to record, so the target gets its 8 while the kitchen stays newest.
    app().gotoScene(scene::kReload, {kRelayFade, RelaySceneParams{"other", 8}}, AddToHistory::No);
    driver.waitForScene("other");
    EXPECT_EQ(received, 8);
    EXPECT_THAT(history(), ElementsAre(scene::kKitchen, scene::kOrnSplash));
}

TEST_F(Navigation, AChosenLanguageRebuildsTheScreenEvenWhenTheChooserIsClosedAtOnce) {
    const std::pair<const char*, std::function<void()>> waysOut[] = {
        {"Deutsch",
         [&] {
             driver.tap(Vec2{20, 700});
         }},
        {"Italiano", [&] { driver.back(); }},
        {"English",
         [&] {
             driver.tap(engine().screen.centre() + Vec2{-500, -130});
         }}, // the same button again
    };
    addPicture("resource/common/genericbutton.png");
    enter(scene::kMainMenu);
    for (const auto& [language, close] : waysOut) {
        engine().scenes.showOverlay(scene::kChooseLanguage);
        driver.tap({.text = language});
        close();
        // The main menu was the scene before the choice too, so arriving there would prove no
        // rebuild without seeing the reload first.
        EXPECT_TRUE(driver.waitUntil([&] { return driver.scene() == scene::kLanguageReload; })) << language;
        driver.waitForScene(scene::kMainMenu);
    }
}

} // namespace
} // namespace pimbella
