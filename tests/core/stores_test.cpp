/*
 * Checks what the app keeps between runs: the settings in options.cfg and the progress in
 * progress.json. Most tests change a stored value or a whole document, restart the app and compare
 * what it reads back. The first one stands apart and checks the content area worked out from a
 * screen's size.
 */
#include "app/config.hpp"
#include "core/smallapp.hpp"

namespace pimbella {
namespace {

using Stores = SmallApp;
using testing::HasSubstr;

// Fractions are rounded up: 1334 is 750 × 16/9 = 1333.3, and 854 is 1280 / 1.5 = 853.3. For 1700
// by 1000, 1275 is 750 × 1.7 and 753 is 1280 / 1.7 = 752.9. An upright screen counts as lying on
// its side.
TEST(ContentArea, FollowsTheScreensShape) {
    for (const auto& [screen, content] : {std::pair<Size, Size>{{1920, 1080}, {1334, 750}},
                                          {{1334, 750}, {1334, 750}},
                                          {{1024, 768}, {1280, 960}},
                                          {{750, 1500}, {1500, 750}},
                                          {{960, 640}, {1280, 854}},
                                          {{1700, 1000}, {1275, 753}}}) {
        EXPECT_EQ(contentAreaFor(screen), content) << screen.width;
    }
}

TEST_F(Stores, TheDevicesLanguageDecidesOnTheFirstRunOnly) {
    for (const auto& [device, chosen] : {std::pair{"ca", "es"}, {"ja", "en"}, {"la", "la"}}) {
        const Driver first({.resources = resources.path(), .language = device});
        EXPECT_EQ(first.app().gConfig.getLanguage(), chosen);
        EXPECT_TRUE(first.app().gConfig.pIsFirst);
        // Starts on the first one's documents while that one still exists, so the choice must have
        // been saved without waiting for a close.
        const Driver second({.documents = first.options().documents, .resources = resources.path(), .language = "de"});
        EXPECT_EQ(second.app().gConfig.getLanguage(), chosen);
    }
}

TEST_F(Stores, TheOptionsFileHasItsExactFormAndEscapesTheLanguage) {
    app().gConfig.setMusicOn(false);
    app().gConfig.setLanguage("<r&u>");
    EXPECT_EQ(document("options.cfg"), "<?xml version=\"1.0\"?>\n<config>\n  <language>&lt;r&amp;u&gt;</language>\n"
                                       "  <music>false</music>\n  <voice>true</voice>\n  <text>true</text>\n</config>");
    driver.restart();
    EXPECT_EQ(app().gConfig.getLanguage(), "<r&u>");
    EXPECT_FALSE(app().gConfig.getMusicOn());
}

TEST_F(Stores, AStoredLanguageCannotLeadOutOfTheResources) {
    setDocument("secret.mp3", wavTone(100ms));
    addSound("resource/speech/en/secret.mp3");
    // Leads from the speech folder to the documents, so that as a language it would name the file
    // written above. Adding the English sound also makes that folder exist.
    const auto way = std::filesystem::relative(driver.options().documents, resources.path() + "/resource/speech");
    app().gConfig.setLanguage(way.string());
    app().gSoundManager.directPlayVoiceOff("secret.mp3");
    EXPECT_EQ(driver.log().played("secret"), 0);
}

TEST_F(Stores, ADamagedFileIsSetAsideAndTheAppGoesOnWithDefaults) {
    // Damage includes readable files of the wrong shape: options without the other settings, a
    // number for the progress, a list for the whole.
    for (const auto& [name, damaged] :
         {std::pair<std::string, std::string>{"options.cfg", "<config><language>ru</lang"},
          {"options.cfg", "<config><language>ru</language></config>"},
          {"options.cfg", ""},
          {"progress.json", R"({"pProgress": {"spain": {"comp)"},
          {"progress.json", R"({"pProgress": 7})"},
          {"progress.json", "[]"}}) {
        const std::string fresh = document(name);
        setDocument(name, damaged);
        driver.restart();
        EXPECT_EQ(engine().files.read(inDocuments(name + ".damaged")), damaged);
        EXPECT_EQ(document(name), fresh);
        engine().files.remove(inDocuments(name + ".damaged"));
    }
}

TEST_F(Stores, ProgressOnlyGrowsSurvivesARestartAndKeepsUnknownKeys) {
    // Peru's completed is text and not a boolean, and Mali's entry is not an object; both games
    // can still be completed below.
    setDocument("progress.json", R"({"version": 2, "pProgress": {"peru": {"completed": "yes", "stars": 3}, "mali": 1,)"
                                 R"( "chad": {"completed": true, "sticker": "LATER"}}})");
    driver.restart();
    ProgressManager& progress = app().gProgressManager;
    EXPECT_EQ(progress.getStickerStatus("peru"), sticker::kNotAchieved);
    EXPECT_EQ(progress.getStickerStatus("chile"), sticker::kNotAchieved);
    EXPECT_EQ(progress.getStickerStatus("chad"), "LATER"); // neither to be placed nor shown as placed
    EXPECT_FALSE(progress.placeSticker("spain"));
    progress.completeGame("peru");
    progress.completeGame("mali");
    EXPECT_TRUE(progress.placeSticker("mali"));

    // A kill gives no chance to save on suspend, so the progress must already be stored.
    driver.restartAfterKill();
    EXPECT_EQ(app().gProgressManager.getStickerStatus("peru"), sticker::kAchieved);
    EXPECT_EQ(app().gProgressManager.getStickerStatus("mali"), sticker::kPlaced);
    EXPECT_THAT(document("progress.json"), testing::AllOf(HasSubstr(R"("version":2)"), HasSubstr(R"("stars":3)")));
}

} // namespace
} // namespace pimbella
