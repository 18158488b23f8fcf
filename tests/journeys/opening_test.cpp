/*
 * Covers what comes before the games: the splashes, the main menu and its options, the choice of
 * language, the parental gate and the generic popup. The tests let the driver's clock run and read
 * the log of sounds, opened pages and analytics, along with the nodes on screen. Small helpers
 * read the gate's challenge and tap the digits back. Restarts in the middle of a test show which
 * settings were stored.
 */
#include "core/genericpopupparams.hpp"
#include "core/libs/tablehelper.hpp"
#include "core/parentalgate/parentalgate.hpp"
#include "drive/driver.hpp"

#include <gmock/gmock.h>

namespace pimbella {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Reads the gate's challenge off the screen, as a parent would.
std::vector<int> challengeOn(const Driver& driver) {
    // The words are translated by the app itself, so this works in whatever language it runs. A
    // word's index plus one is its digit: "three" is at index 2 and gives 3. A word that is not in
    // the list would give 10.
    std::vector<std::string> words;
    for (const char* word : {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine"}) {
        words.push_back(driver.app()._.t(word));
    }
    std::vector<int> digits;
    for (const std::string& word : explode(*driver.find({.kind = "text", .item = "textnumbers"}).text, ", ")) {
        digits.push_back(static_cast<int>(std::ranges::find(words, word) - words.begin()) + 1);
    }
    return digits;
}

void tapDigits(Driver& driver, const std::vector<int>& digits) {
    // The order matters, as the gate compares the taps with its challenge one after the other.
    for (const int digit : digits) driver.tap({.item = fmt::format("button{}", digit)});
}

void useOption(Driver& driver, const char* picture) {
    driver.waitFor({.file = "optionsbutton"});
    driver.tap({.file = "optionsbutton"});
    // A tap during the slide would aim at where the button was.
    driver.wait(500ms); // the column's slide
    driver.tap({.file = picture});
}

TEST(Opening, AFirstRunFromTheSplashesToOptionsThatLast) {
    Driver driver;
    driver.waitForScene(scene::kOrnSplash);
    driver.waitFor({.item = "dragon2"});
    // The clock counts from the launch, so each expected moment builds on the one before: 1800ms
    // here, 4100ms for the licence splash and 12400ms for the menu.
    EXPECT_EQ(driver.now(), 300ms + 1500ms);
    driver.waitForScene(scene::kLicenseSplash);
    EXPECT_EQ(driver.now(), 300ms + 3500ms + 300ms);
    driver.waitForScene(scene::kMainMenu);
    EXPECT_EQ(driver.now(), 4100ms + 8000ms + 300ms);
    for (const char* sound : {"brindlewick", "crowd", "splash.mp3", "en/intro", "maintheme", "en/mainmenu"}) {
        EXPECT_EQ(driver.log().played(sound), 1) << sound;
    }

    useOption(driver, "languagebutton");
    driver.waitForScene(scene::kChooseLanguage);
    driver.tap({.text = "русский"});
    // This scene only passes by on the way to the menu, so the test has to catch it before it
    // waits for the next one.
    ASSERT_TRUE(driver.waitUntil([&] { return driver.scene() == scene::kLanguageReload; }));
    driver.waitForScene(scene::kMainMenu);
    // The log runs on from the launch, so one playing has to cover the menu both before and after
    // the change of language.
    EXPECT_EQ(driver.log().played("mainmenu.mp3"), 1);

    useOption(driver, "musicon");
    EXPECT_TRUE(driver.engine().audio.isPaused(SoundManager::pMusicChannel));
    driver.tap({.file = "copyright"});
    driver.waitForScene(scene::kCopyright);
    driver.tap({.file = "backbutton"});
    driver.waitForScene(scene::kMainMenu);
    EXPECT_FALSE(driver.sees({.file = "backbutton"}));

    // The language and the muted music must both survive: the next title speaks Russian and the
    // music channel is paused again.
    driver.restart();
    driver.waitForScene(scene::kLicenseSplash);
    EXPECT_EQ(driver.log().played("ru/intro"), 1);
    EXPECT_TRUE(driver.engine().audio.isPaused(SoundManager::pMusicChannel));
    // A tap cuts the licence splash short, so the menu has to be there within 300ms instead of the
    // usual eight seconds.
    driver.tap(driver.engine().screen.centre());
    driver.waitForScene(scene::kMainMenu, 300ms);
    EXPECT_THAT(driver.log().missing, IsEmpty());
}

TEST(Opening, ThePrivacyPolicyOpensOnlyForWhoeverPassesTheGate) {
    Driver driver({.language = "de", .startScene = scene::kLicenseSplash});
    driver.waitForScene(scene::kLicenseSplash);
    driver.tap({.item = "privacypolicy"});
    driver.waitFor({.item = "textnumbers"});

    const std::vector<int> first = challengeOn(driver);
    // The four right digits are tapped with a wrong one between them. If the gate merely skipped
    // mistakes, this would pass. The expression always gives another digit from 1 to 9: 4 becomes
    // 5, and 9 becomes 1.
    tapDigits(driver, {first[0], first[1], first[2] % 9 + 1, first[2], first[3]});
    EXPECT_EQ(driver.log().played("gamewrong"), 1);
    driver.tap({20, 400}); // the backdrop
    driver.wait(10s);      // nor does the splash move on by itself any more
    EXPECT_THAT(driver.log().opened, IsEmpty());

    // The challenge is read afresh, since the one from before the mistake need not be valid any
    // longer.
    tapDigits(driver, challengeOn(driver));
    ASSERT_THAT(driver.log().opened, ElementsAre(testing::StartsWith("file:///")));
    EXPECT_THAT(driver.log().opened[0], testing::HasSubstr("/privacy-policy"));
    // The opened address points to a local page, so the page has to be among the app's resources.
    EXPECT_TRUE(driver.engine().files.exists("resource/privacy-policy/index.html"));
    driver.wait(1s);
    EXPECT_FALSE(driver.sees({.item = "textnumbers"}));
    EXPECT_EQ(driver.scene(), scene::kLicenseSplash);
    EXPECT_THAT(driver.log().missing, IsEmpty());
}

TEST(Opening, TheSecondGateWorksFromItsOwnLayoutAndDarkensTheScreenAroundItsCentre) {
    Driver driver({.startScene = scene::kCopyright});
    driver.waitForScene(scene::kCopyright);
    // The gate sits in a group moved away from the design origin. A backdrop centred on that group
    // instead of the screen would be off by 40 and 30 and fail the check below.
    const Vec2 aside{40, 30};
    Group& designArea =
        driver.engine().scenes.current()->view.addGroup(designOrigin(driver.engine().screen.size()) + aside);
    ParentalGate* gate = ParentalGate::create(driver.app(), designArea, kCoreGate);
    ASSERT_NE(gate, nullptr);
    int passes = 0;
    gate->show([&] { ++passes; });
    const std::vector<drive::Node> rects = driver.findAll({.kind = "rect"});
    // The backdrop is recognised by its size, as it is one of several rectangles that may be on
    // screen.
    const auto backdrop =
        std::ranges::find(rects, Size{1334, 960}, [](const drive::Node& node) { return node.bounds.size(); });
    ASSERT_NE(backdrop, rects.end());
    EXPECT_EQ(backdrop->bounds.centre(), driver.engine().screen.centre());
    driver.tap({.item = "closebutton"});
    EXPECT_FALSE(gate->visible);
    // Closing the gate called nothing: the count ends at one although show was called twice, and
    // the same gate can be shown again.
    gate->show([&] { ++passes; });
    tapDigits(driver, challengeOn(driver));
    EXPECT_EQ(passes, 1);
    EXPECT_THAT(driver.log().missing, IsEmpty());
}

TEST(Opening, ALanguageChosenOnTheTitleRebuildsTheTitle) {
    Driver driver({.startScene = scene::kLicenseSplash});
    driver.waitForScene(scene::kLicenseSplash);
    // English is already in use, so choosing it must not rebuild the title, and its intro is heard
    // once. French does rebuild it, by way of the reload scene.
    for (const char* language : {"English", "Français"}) {
        driver.tap({.item = "languagebutton"});
        driver.waitForScene(scene::kChooseLanguage);
        driver.tap({.text = language});
    }
    ASSERT_TRUE(driver.waitUntil([&] { return driver.scene() == scene::kLanguageReload; }));
    driver.waitForScene(scene::kLicenseSplash);
    EXPECT_EQ(driver.log().played("en/intro"), 1);
    EXPECT_EQ(driver.log().played("fr/intro"), 1);
}

TEST(Opening, OnlyTheFirstActivityReleasedStartsAndTheDevelopersDeviceSkipsTheSplashes) {
    // The driver is given this very device's id as the developer's, so the menu is expected within
    // 300ms instead of after the splashes.
    Driver driver({.developerDeviceId = systemDeviceId()});
    driver.tap({.item = "happycookingbutton"}); // still fading in
    driver.waitForScene(scene::kMainMenu, 300ms);
    driver.down(driver.centreOf({.item = "diarybutton"}));
    // A cancelled touch counts as a release, so the diary's album starts here. The geography
    // button, tapped afterwards, comes too late and leaves no event.
    driver.cancel({0, 0});
    driver.tap({.item = "geographybutton"});
    driver.waitFor({.file = "loadingstickers"});
    EXPECT_THAT(driver.log().analytics, ElementsAre(drive::Journal::Event{"game_start", R"({"game_id":"stickers"})"}));
}

TEST(Opening, ThePopupGivesOneAnswerOrSaysThatThereWasNone) {
    Driver driver({.platform = "Android", .startScene = scene::kCopyright});
    std::vector<std::string> heard;
    GenericPopupParams params{.message = "Sí o no?",
                              .callback = [&](bool yes) { heard.emplace_back(yes ? "yes" : "no"); },
                              .onUnanswered = [&] { heard.emplace_back("none"); }};
    // The parameters are read at the moment of asking, so the changes made to them further down
    // apply to the second popup.
    const auto ask = [&] { driver.engine().scenes.showOverlay(scene::kGenericPopup, {.params = params}); };

    ask();
    // Only the plain letters are capitalised; the accented one stays as it was.
    EXPECT_TRUE(driver.sees({.text = "Sí O NO?"}));
    // Without a text for the cancel button there is only the yes button, and it stands in the
    // middle.
    EXPECT_NEAR(driver.centreOf({.item = "yesbutton"}).x, driver.engine().screen.centre().x, 1);
    // The back key closes the popup without a choice, which is reported as "none" and not as a no.
    driver.back();

    params.cancelbuttontext = "No";
    params.audioHandler = driver.engine().audio.load("resource/speech/en/intro.mp3");
    ask();
    driver.tap({.item = "nobutton"});
    // The popup is still closing, and this second answer must be ignored.
    driver.tap({.item = "yesbutton"});
    driver.wait(400ms);
    EXPECT_THAT(heard, ElementsAre("none", "no"));
    EXPECT_FALSE(driver.overlay());
    // The speech is the first sound in the log, and it has to stop when the popup closes.
    EXPECT_FALSE(driver.engine().audio.isBusy(driver.log().sounds.front().channel));
}

} // namespace
} // namespace pimbella
