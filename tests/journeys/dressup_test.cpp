/*
 * Drives the dressing room through its buttons: choosing clothes, photographing the model,
 * browsing the album and leaving at awkward moments. The fixture enters from the main menu before
 * each test, and its helpers turn the pictures on screen into lists of file names to compare. A
 * photo is kept both as an image in the documents folder and as an entry in fotoalbum.json, so
 * tests look at both.
 */
#include "core/helpers.hpp"
#include "drive/driver.hpp"
#include "engine/particles/emitter.hpp"
#include "engine/storage/json.hpp"

#include <gmock/gmock.h>

#include <filesystem>

namespace pimbella {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Millis kChangeTime = 900ms; // until the old piece has faded out
// The flag panel needs this long to open or close, and a flag tapped while it moves does nothing.
constexpr Millis kFoldTime = 200ms;
constexpr Vec2 kBesideThePhoto{100, 100};

// Each channel may differ by up to 4, so 200 matches 204 but not 205. Different pixel counts never
// match, but equal counts in another shape are not told apart.
bool looksTheSame(const Bitmap& a, const Bitmap& b) {
    return std::ranges::equal(a.pixels, b.pixels, [](Pixel p, Pixel q) {
        return std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)}) <= 4;
    });
}

struct DressUp : testing::Test {
    DressUp() { enter(); }
    ~DressUp() override { EXPECT_THAT(driver.log().missing, IsEmpty()); }

    // Waits for the main menu first, so it can be called while the app is still on its way there.
    void enter() {
        driver.waitForScene(scene::kMainMenu);
        driver.tap({.item = "dressupbutton"});
        driver.waitForScene(scene::kDressingRoom);
    }

    void choose(const std::string& category, const std::string& garment) {
        driver.tap({.file = "categories/" + category});
        driver.tap({.file = "thumbs/" + garment});
    }

    void chooseCountry(const std::string& id) {
        driver.tap({.file = "flagselectorbutton"});
        driver.wait(kFoldTime);
        const std::string flag = flagThumb(id);
        const Vec2 inList = driver.centreOf({.file = "flagscrollviewbg"});
        // Turns the wheel by the distance from the flag to the middle of the list, which brings
        // the flag there: with the middle at 400 and the flag at 900 that is -500. The tap then
        // looks up the new position.
        driver.engine().input.wheel(inList, {0, inList.y - driver.centreOf({.file = flag}).y});
        driver.tap({.file = flag});
        driver.wait(kFoldTime);
    }

    /// The names, without folder and ending, of the pictures that show from a folder; back to front.
    std::vector<std::string> shownFrom(std::string_view folder) const {
        std::vector<std::string> names;
        for (const drive::Node& node : driver.findAll({.file = folder})) {
            names.push_back(std::filesystem::path(*node.file).stem());
        }
        return names;
    }

    std::vector<std::string> worn() const {
        std::vector<std::string> names;
        for (const drive::Node& node : driver.findAll({.file = "/clothes/"})) {
            // The thumbnails lie under the clothes folder too, so they are dropped here.
            if (!contains(*node.file, "/thumbs/")) names.push_back(std::filesystem::path(*node.file).stem());
        }
        return names;
    }

    std::vector<drive::Node> photos() const {
        std::vector<drive::Node> nodes = driver.findAll({.file = "dressup"});
        // The query matches the word anywhere in a path; a photo is told by its name beginning
        // with it.
        std::erase_if(nodes, [](const drive::Node& node) { return !node.file->starts_with("dressup"); });
        return nodes;
    }

    void openAlbum() {
        driver.tap({.item = "albumbutton"});
        driver.waitFor({.file = "albumbackground"});
    }

    void startFlash() {
        driver.tap({.item = "camerabutton"});
        // The room's controls disappear for the flash, so the closet's absence marks its start. A
        // failed assertion here leaves only the helper, and the test goes on.
        ASSERT_TRUE(driver.waitUntil([&] { return !driver.sees({.item = "closet"}); }));
    }

    void binShownPhoto() {
        driver.tap({.file = "closedbin"});
        ASSERT_TRUE(driver.waitUntil([&] { return !driver.sees({.file = "closedbin"}); }));
    }

    Files& files() const { return driver.engine().files; }
    // A list that cannot be read gives an empty string, which differs from the {} of an empty
    // album.
    std::string photoList() const { return files().read(inDocuments("fotoalbum.json")).value_or(""); }
    bool backButtonShows() const { return driver.app().gBackButton->visible; }

    Driver driver{{.platform = "Android", .startScene = scene::kMainMenu}};
};

TEST_F(DressUp, DressPhotographRestartAndThrowThePhotoAway) {
    EXPECT_EQ(driver.log().played("speech/en/all.mp3"), 1);
    EXPECT_FALSE(driver.engine().audio.isBusy(SoundManager::pMusicChannel));

    choose("hats", "spain-peineta");
    choose("dresses", "spain-flamenco-dress");
    choose("dresses", "india-sari");
    driver.wait(kChangeTime);
    // The sari has replaced the flamenco dress. A garment with a back part is listed twice, once
    // behind and once in front.
    EXPECT_THAT(worn(), ElementsAre("spain-peineta-back", "india-sari-back", "india-sari", "spain-peineta"));
    choose("shirts", "ukraine-vyshyvanka");
    driver.wait(kChangeTime);
    EXPECT_THAT(worn(), ElementsAre("spain-peineta-back", "ukraine-vyshyvanka", "spain-peineta"));
    EXPECT_EQ(driver.log().played("magicspell"), 4);
    EXPECT_EQ(driver.log().played("dressupgame/speech/"), 4);

    chooseCountry("canada"); // it has no dress, so the shirts show
    EXPECT_EQ(driver.log().played("speech/en/canada.mp3"), 1);
    EXPECT_THAT(worn(), IsEmpty());
    EXPECT_THAT(shownFrom("/thumbs/"), ElementsAre("canada-hockey-jersey"));
    driver.tap({.file = "thumbs/canada-hockey-jersey"});
    driver.wait(kChangeTime);

    startFlash();
    driver.waitForScene(scene::kShowPicture);
    const std::string name = *photos().at(0).file;
    EXPECT_EQ(photoList(), fmt::format(R"({{"{}":true}})", name));
    EXPECT_TRUE(backButtonShows());

    // After a restart the album can only come from what was saved.
    driver.restart();
    enter();
    openAlbum();
    EXPECT_FALSE(backButtonShows());
    driver.tap({.file = name});
    driver.waitForScene(scene::kShowPicture);
    binShownPhoto();
    EXPECT_THAT(photos(), IsEmpty());
    EXPECT_EQ(photoList(), "{}");
    EXPECT_FALSE(files().exists(inDocuments(name)));

    driver.tap({.file = "backbutton"});
    EXPECT_FALSE(driver.sees({.file = "albumbackground"}));
    EXPECT_TRUE(driver.sees({.item = "modelbody"}));
    driver.tap({.file = "backbutton"});
    driver.waitForScene(scene::kMainMenu);
}

TEST_F(DressUp, ThePhotoShowsHerInTheRoomWithoutButtonsOrFlash) {
    choose("dresses", "japan-kimono");
    driver.waitFor({.item = "eyesblink"}); // her smile is over, and the next blink far off
    // The region is worked out here from her head, body and dress, and must match the 700 by 700
    // part that the app saves.
    Box her = driver.find({.item = "modelhead"}).bounds;
    her.include(driver.find({.item = "modelbody"}).bounds);
    her.include(driver.find({.file = "dresses/japan-kimono.png"}).bounds);
    const Box region = Box::centred({700, 700}, her.centre());
    // The photo must catch her with the same eyes as the expected picture.
    driver.waitFor({.item = "eyesnormal"});

    DisplayObject& button = *driver.find({.item = "albumbutton"}).object;
    const Bitmap withButton = driver.engine().screen.capture(region, 1);
    // Hiding the button by hand gives the expected picture. It is shown again afterwards so that
    // the app has to hide it by itself.
    button.visible = false;
    const Bitmap expected = driver.engine().screen.capture(region, 1);
    button.visible = true;
    ASSERT_FALSE(looksTheSame(expected, withButton))
        << "the button must reach into the photo for this to prove anything";

    startFlash();
    driver.waitForScene(scene::kShowPicture);
    const std::string saved = files().read(inDocuments(*photos().at(0).file)).value();
    EXPECT_TRUE(looksTheSame(decodeImage(saved).value(), expected));
    EXPECT_TRUE(driver.sees({.item = "closet"}));
}

TEST_F(DressUp, SheBlinksSmilesWhenTappedAndSparklesFollowAFinger) {
    // A tap during a blink makes her speak but leaves her eyes alone; the smile or wink needs open
    // eyes.
    driver.waitFor({.item = "eyesblink"});
    driver.tap({.item = "modelbody"});
    EXPECT_THAT(shownFrom("model/eyes"), ElementsAre("eyesblink"));
    EXPECT_EQ(driver.log().played("speech/en/dressup-"), 1);

    driver.waitFor({.item = "eyesnormal"});
    driver.tap({.item = "modelbody"});
    EXPECT_THAT(shownFrom("model/eyes"), ElementsAre(testing::AnyOf("eyessmile", "eyeswink")));

    const auto& sparkles = dynamic_cast<Emitter&>(*driver.find({.item = "touchemitter"}).object);
    driver.down({500, 300});
    driver.move({600, 400});
    EXPECT_TRUE(sparkles.emitting());
    EXPECT_EQ(sparkles.contentPosition(), (Vec2{600, 400}));
    driver.up({600, 400});
    EXPECT_FALSE(sparkles.emitting());
}

TEST_F(DressUp, FlagsDoNothingWhileTheirPanelMoves) {
    driver.tap({.file = "flagselectorbutton"});
    driver.wait(kFoldTime / 2);
    driver.tap({.file = "flagthumbs/algeria"});
    EXPECT_EQ(driver.log().played("algeria.mp3"), 0);
}

TEST_F(DressUp, ALongAlbumFillsRowByRowWithSmallCopiesAndSkipsWhatItCannotLoad) {
    // None of these three can be loaded: the first gets contents that are no picture, the second
    // has no file, and the third points outside the folder.
    Json list{{"dressup200.png", true}, {"dressup201.png", true}, {"../dressup202.png", true}};
    ASSERT_TRUE(files().write(inDocuments("dressup200.png"), "not a picture"));
    const std::string picture = *encodePng({320, 320});
    // These 22 names pass from two digits to three. Sorted as text, dressup99 would come out
    // newest instead of dressup111.
    for (int second = 90; second < 112; ++second) {
        const std::string name = fmt::format("dressup{}.png", second);
        ASSERT_TRUE(files().write(inDocuments(name), picture));
        list[name] = true;
    }
    ASSERT_TRUE(saveJson(files(), "fotoalbum.json", list));

    openAlbum();
    EXPECT_LT(photos().size(), 22);
    ASSERT_TRUE(driver.waitUntil([&] { return photos().size() == 22; }));
    const drive::Node newest = photos().front();
    EXPECT_EQ(newest.file, "dressup111.png");
    EXPECT_EQ(newest.object->position(), (Vec2{100, 100}));
    // The sixth photo starts the second row: five to a row, rows 210 units apart.
    EXPECT_EQ(photos()[5].object->position(), (Vec2{100, 310}));
    EXPECT_EQ(dynamic_cast<Image&>(*newest.object).fill.texture->size(), (Size{160, 160}));

    driver.tap(newest.centre());
    driver.waitForScene(scene::kShowPicture);
    driver.tap(kBesideThePhoto);
    EXPECT_FALSE(driver.overlay());
    EXPECT_TRUE(files().exists(inDocuments("dressup111.png")));
}

TEST_F(DressUp, APhotoThatCannotBeSavedIsNeitherListedNorShown) {
    const std::int64_t now = driver.engine().device.seconds();
    // A folder in place of the file makes the write fail. Two seconds are blocked, as the clock
    // may tick before the photo is taken.
    for (const std::int64_t second : {now, now + 1}) {
        std::filesystem::create_directory(*files().pathOf(inDocuments(fmt::format("dressup{}.png", second))));
    }
    startFlash();
    driver.waitFor({.item = "camerabutton"});
    EXPECT_FALSE(driver.overlay());
    EXPECT_EQ(photoList(), "{}");
}

TEST_F(DressUp, OfTheCameraAndTheAlbumOnlyTheFirstPressedActs) {
    driver.tap({.item = "albumbutton"});
    driver.tap({.item = "camerabutton"});
    driver.wait(1s);
    // The empty list shows that the camera did not act. In the second half, the absent album
    // background shows the same for the album.
    EXPECT_EQ(photoList(), "{}");
    EXPECT_FALSE(backButtonShows());
    driver.tap({.file = "backbutton"});

    driver.tap({.item = "camerabutton"});
    driver.tap({.item = "albumbutton"});
    driver.waitForScene(scene::kShowPicture);
    EXPECT_FALSE(driver.sees({.file = "albumbackground"}));
}

TEST_F(DressUp, TheBackKeyLeavesNothingBehindDuringTheFlashOrFromTheAlbum) {
    // The wait gives anything still under way time to show itself over the main menu. Entering
    // again then checks that the new room starts afresh.
    const auto leaveAndReturn = [&] {
        driver.back();
        driver.wait(1s);
        EXPECT_EQ(driver.scene(), scene::kMainMenu);
        EXPECT_FALSE(driver.overlay());
        EXPECT_FALSE(backButtonShows());
        enter();
        EXPECT_TRUE(backButtonShows());
        EXPECT_FALSE(driver.sees({.file = "albumbackground"}));
    };
    choose("dresses", "japan-kimono");
    startFlash();
    leaveAndReturn();
    // Leaving this soon after choosing also drops the sentence about the garment.
    EXPECT_EQ(driver.log().played("dressupgame/speech/"), 0);
    EXPECT_THAT(worn(), IsEmpty());

    openAlbum();
    leaveAndReturn();
}

} // namespace
} // namespace pimbella
