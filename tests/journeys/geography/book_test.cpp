/*
 * Takes a child through the four games of a country, which are tracing its outline, painting its
 * flag, touching its continent and placing it on the map, and on to the suitcase as reward. The
 * games follow one another in that order, so a test plays the earlier ones to reach a later one.
 * Mistakes are judged by the sounds played and by the colours of lines and areas. LeavingTheBook
 * breaks off the same journey after each step in turn and checks that nothing of it goes on.
 */
#include "drive/explorer.hpp"

#include <gmock/gmock.h>

namespace pimbella {
namespace {

using testing::IsEmpty;

// A stroke under way is blue, one gone astray red, and a finished outline green. They are compared
// for equality, so they must be exactly the colours drawn.
constexpr Color kTraceBlue{0, 0.5F, 0.71F};
constexpr Color kTraceRed{0.8F, 0, 0};
constexpr Color kTraceGreen = Color::hex(0x1da70b);

struct GeographyBook : testing::Test {
    ~GeographyBook() override { EXPECT_THAT(driver.log().missing, IsEmpty()); }

    int played(const char* file) const { return driver.log().played(file); }

    std::ptrdiff_t count(const char* kind, Color color) const {
        return std::ranges::count(driver.findAll({.kind = kind}), color, &drive::Node::fill);
    }

    // The point picture marks where the next stroke has to begin.
    bool isActive(Vec2 point) const { return distance(driver.centreOf({.file = "point.png"}), point) < 1; }

    Driver driver{{.startScene = scene::kWorldMap}};
    Explorer child{driver};
};

TEST_F(GeographyBook, AStrokeThatGoesAstrayTurnsRedAndGoesBackToTheLastPoint) {
    child.travelTo("australia");
    const auto paths = child.outline();
    const std::span first(paths.at(0));
    const std::span second(paths.at(1));

    child.trace(std::array{first[1], first[0]}); // Sliding onto the point starts nothing.
    EXPECT_EQ(played("progressok"), 0);

    child.trace(first.first(3));
    const auto drawn = count("line", kTraceBlue);
    driver.drag(first[2], Box::around(first).centre());
    EXPECT_GT(count("line", kTraceRed), drawn);
    driver.wait(1s);
    EXPECT_TRUE(isActive(first[2]));
    EXPECT_THAT(count("line", kTraceBlue), testing::AllOf(testing::Gt(0), testing::Lt(drawn)));

    child.trace(std::array{first[2], first[1]}, 2); // backwards
    EXPECT_EQ(played("gamewrong"), 2);
    driver.wait(1s);
    // Goes on from the third point; the two before it need not be traced again.
    child.trace(first.subspan(2));
    const auto finished = count("line", kTraceGreen);
    EXPECT_GT(finished, drawn);

    driver.down(second[0]);
    // No move comes between, so the lift alone has to be judged. The mistake leaves the finished
    // first path green.
    driver.up(Box::around(first).centre()); // lifted outside the band
    driver.wait(1s);
    EXPECT_EQ(played("gamewrong"), 3);
    EXPECT_EQ(count("line", kTraceGreen), finished);
    child.trace(second);
    child.waitForGame("flaggame");
}

TEST_F(GeographyBook, WrongAnswersAreTakenBackAndTheChildGoesOn) {
    child.travelTo("russia");
    child.traceOutline(55); // a hasty finger

    child.waitForGame("flaggame");
    const auto areas = child.flagAreas();
    const auto white = count("polygon", kWhite);
    child.pickColour(areas[0].second);
    driver.tap(areas[0].first);
    driver.tap(areas[1].first);
    // The wrong area takes the colour at first and is white again 500 ms later. From 10 white
    // areas the count would go to 8 and then to 9.
    EXPECT_EQ(count("polygon", kWhite), white - 2);
    driver.wait(500ms);
    EXPECT_EQ(count("polygon", kWhite), white - 1);
    EXPECT_EQ(played("gamewrong"), 1);
    driver.wait(300ms);
    child.paintFlag();

    child.waitForGame("continentgame");
    const Vec2 africa = child.hand() + Vec2{10, 120};
    const Vec2 siberia = child.hand() + Vec2{220, -60};
    driver.tap(africa);
    driver.tap(child.hand()); // too soon to count
    EXPECT_EQ(played("gamewrong"), 2);
    // The tap on the hand came right after a mistake and was ignored; 100 ms later an answer
    // counts again.
    driver.wait(100ms);
    driver.tap(siberia);
    driver.tap(africa);
    // Russia lies on both continents, and the one touched is named.
    EXPECT_EQ(played("en/europe.mp3"), 0);
    EXPECT_EQ(played("en/asia.mp3"), 1);

    child.waitForGame("placegame");
    const drive::Query piece{.file = "russia_piece.png", .item = "placegame"};
    const Box waiting = driver.find(piece).bounds;
    const Box panel = driver.find({.file = "flagbg.png"}).bounds;
    driver.down(waiting.centre());
    driver.move({0, 0});
    driver.wait(500ms);
    EXPECT_EQ(driver.find({.file = "flagbg.png"}).bounds, panel); // The piece sticks out, and nothing shifts.
    driver.cancel({0, 0});
    driver.wait(400ms);
    EXPECT_EQ(driver.find(piece).bounds, waiting);
    // The cancelled drag is the third mistake, so the tap on Africa after the right answer was not
    // counted.
    EXPECT_EQ(played("gamewrong"), 3);
    child.placeCountry();
    driver.waitForScene(scene::kGameCompleted);
}

TEST_F(GeographyBook, TheSuitcaseComesOnlyOnceAndOpensOnlyAfterItHasLanded) {
    child.travelTo("spain");
    child.playGames();
    EXPECT_FALSE(driver.sees({.file = kBackButtonPicture}));
    driver.wait(4000ms);
    driver.tap({.file = "suitcase"});
    driver.wait(10s);
    // The early tap is neither obeyed nor kept for after the landing.
    EXPECT_EQ(played("opencase"), 0);
    EXPECT_THAT(driver.findAll({.kind = "circle"}).size(), testing::AllOf(testing::Gt(100), testing::Le(200)));
    child.openSuitcase();
    driver.tap({.file = "suitcase"});
    driver.waitForScene(scene::kWorldMap);
    EXPECT_EQ(played("opencase"), 1);

    child.waitForZoom();
    child.openPopup("spain");
    child.pressPlay();
    child.playGames();
    driver.wait(2500ms);
    EXPECT_EQ(driver.scene(), scene::kWorldMap);
    // The count covers both rounds: the second one found the country already completed and brought
    // no suitcase.
    EXPECT_EQ(played("suitcasefalls"), 1);
}

TEST_F(GeographyBook, ABackButtonPressThatTheRewardOvertakesIsDropped) {
    child.travelTo("japan");
    child.traceOutline();
    child.paintFlag();
    child.touchContinent();
    child.placeCountry();
    driver.wait(700ms); // The reward comes 1000 ms after the drop, and hides the button before it acts.
    driver.tap({.file = kBackButtonPicture});
    driver.wait(1s);
    ASSERT_EQ(driver.overlay(), scene::kGameCompleted);
    EXPECT_TRUE(driver.app().gProgressManager.isGameCompleted("japan"));
    child.openSuitcase();
    driver.tap({.file = "suitcase"});
    driver.waitForScene(scene::kWorldMap);
}

TEST_F(GeographyBook, LeavingDuringAPromptLetsItFinishButSaysNothingAfterIt) {
    child.travelTo("spain");
    child.traceOutline();
    ASSERT_TRUE(driver.waitUntil([&] { return played("en/traced.mp3") > 0; }));
    driver.tap({.file = kBackButtonPicture}); // It acts while "traced" is still spoken; "flag" would come next.
    driver.waitForScene(scene::kWorldMap);
    driver.wait(6s);
    EXPECT_EQ(played("en/flag.mp3"), 0);
}

/// The parameter is how many moves the child makes before leaving. Each leaves something else under way.
struct LeavingTheBook : testing::TestWithParam<int> {
    // Must equal the number of moves below. A larger value leaves empty functions, which throw
    // when called, and a smaller one does not compile.
    static constexpr int kMoves = 16;

    Driver driver{{.platform = "Android", .startScene = scene::kWorldMap}};
    Explorer child{driver};
    // Each move goes on from the state that the earlier ones left, so they run from the first
    // without gaps. The eleventh, for instance, lifts the finger that the tenth put down.
    const std::array<std::function<void()>, kMoves> moves{
        [&] { driver.drag(child.outline()[0][0], Box::around(child.outline()[0]).centre()); },
        [&] { driver.wait(1s), driver.down(child.outline()[0][0]); },
        [&] { driver.up(child.outline()[0][0]), child.trace(child.outline()[0]); },
        [&] { driver.waitFor({.item = "flaggame"}); },
        [&] { child.waitForGame("flaggame"), child.pickColour(10), driver.tap(child.flagAreas()[0].first); },
        [&] { driver.wait(600ms); },
        [&] { driver.wait(300ms), child.paintFlag(); },
        [&] {
            child.waitForGame("continentgame"), driver.tap({600, 700});
        },
        [&] { driver.wait(100ms), child.touchContinent(); },
        [&] { child.waitForGame("placegame"), driver.down(driver.centreOf({.file = "countryoriginbg"})); },
        [&] { driver.up({}); },
        [&] { driver.wait(400ms), child.placeCountry(); },
        [&] { driver.waitFor({.file = "suitcase"}); },
        [&] { driver.wait(4000ms); },
        [&] { driver.tap(driver.waitFor({.animation = "waitfortouch"}).centre()); },
        [&] { driver.waitFor({.file = "gamecompleted/spain.png"}); },
    };
};

TEST_P(LeavingTheBook, EndsAllOfItAndKeepsOnlyAFinishedCountry) {
    // The thirteenth move waits for the suitcase. After 12 the country has been placed, but
    // leaving before the reward does not complete it.
    constexpr int kMovesToTheReward = 13;
    child.travelTo("spain");
    for (const auto& move : std::span(moves).first(GetParam())) move();

    driver.back();
    driver.waitForScene(scene::kWorldMap);
    const std::size_t sounds = driver.log().sounds.size();
    // Some moves leave a finger down; lifting it only now checks that a late release does nothing
    // either.
    driver.up({});
    driver.wait(6s);
    EXPECT_EQ(driver.app().getCurrentSceneName(), scene::kWorldMap);
    for (const auto& sound : std::span(driver.log().sounds).subspan(sounds)) {
        EXPECT_EQ(sound.channel, SoundManager::pVoiceOffChannel) << sound.file; // A sentence may be finished.
    }
    EXPECT_EQ(driver.app().gProgressManager.isGameCompleted("spain"), GetParam() >= kMovesToTheReward);
    EXPECT_THAT(driver.log().missing, IsEmpty());
}

// The end of the range is exclusive, so this runs 17 cases, from 0 moves (leaving at once) to all
// 16.
INSTANTIATE_TEST_SUITE_P(Geography, LeavingTheBook, testing::Range(0, LeavingTheBook::kMoves + 1));

} // namespace
} // namespace pimbella
