/*
 * The first tests call plain rule functions; the others open a small book around a game item,
 * drive it by touches and time, and read the outcome from the screen, the log, the events and the
 * sounds. The selected country is spain, so a game takes the puzzles or drawings with that id.
 * Sounds serve as markers: a book action plays "a" or "b" when the game reports a start, a wrong
 * answer or its end.
 */
#include "core/booksystem/sceneitems/games/countrypanels.hpp"
#include "core/booksystem/sceneitems/games/tracerules.hpp"
#include "core/booksystem/smallbook.hpp"
#include "core/libs/instructions/tap.hpp"

// What the games offer beyond what the geography book uses; the journeys play the rest.
namespace pimbella {
namespace {

struct Games : SmallBook {
    /// The game starts with the scene, and its end plays "b". `rest` continues the item's opening tag.
    void play(const char* module, const std::string& rest) {
        open(R"~(actions="enterScene:(startGame,[game])">)~" +
             layer(fmt::format(R"~(<item type="game" id="game" gamemodule="{}" left="666" top="480" )~"
                               R"~(actions="gameCompleted:(playFX,[],[b])" {}</item>)~",
                               module, rest)));
    }
};

TEST(CountryPieces, AreShrunkToSuitTheirBox) {
    // These are the factors for a box 200 wide and 180 high: 200 / 400 gives 0.5 and 180 / 300
    // gives 0.6. A piece that fits keeps the factor 1 and is not enlarged.
    for (const auto& [size, factor] :
         {std::pair<Size, float>{{400, 100}, 0.5F}, {{150, 300}, 0.6F}, {{120, 100}, 1}, {{190, 175}, 1}}) {
        EXPECT_FLOAT_EQ(fitFactor(size), factor) << size.width;
    }
}

TEST(TraceRules, JudgeAHeadingOnlyAfterAWhileAndAllowARightAngle) {
    std::vector<Vec2> leftwards;
    for (float x = 0; leftwards.size() < 11; x -= 3) leftwards.push_back({x, 0});
    // The stroke runs along -x. Its product with {1, 100} is negative, so it heads away, while {0,
    // 100} lies at a right angle and is let pass. In the last two checks, 30 in place of 31 and 10
    // points in place of 11 are too little to judge by.
    EXPECT_TRUE(isHeadingAway(leftwards, 31, {1, 100}));
    EXPECT_FALSE(isHeadingAway(leftwards, 31, {0, 100}));
    EXPECT_FALSE(isHeadingAway(leftwards, 30, {1, 0}));
    EXPECT_FALSE(isHeadingAway(std::span(leftwards).first(10), 31, {1, 0}));
}

TEST_F(Games, TellTheBookWhatStartsAndEachWrongAnswer) {
    open(R"~(actions="enterScene:(startGame,[game])">)~" +
         layer(R"~(<item type="game" id="game" gamemodule="sortandclassify.fillthegaps" left="666" top="480")~"
               R"~( actions="startgame:(playFX,[],[a]);gameKO:(playFX,[],[b])"><puzzles>)~"
               R"~(<puzzle id="spain" width="90" height="90" left="900" top="300">p.png</puzzle></puzzles></item>)~" +
               picture("again", R"~(actions="tap:(startGame,[game])")~")));
    EXPECT_EQ(heard(), "a");

    const drive::Query piece{.file = "p.png", .item = "game"};
    // The item's name sits on an object above the picture, so the search climbs until it meets it.
    // It relies on there being one.
    DisplayObject* game = driver.find(piece).object.get();
    while (game->name != "game") game = game->parent();
    std::vector<Event> events;
    Owner owner;
    game->addEventListener(owner, [&events](const Event& event) { events.push_back(event); });
    // The listener was added after the first start, so this second start is the one that it
    // records. The drag then drops the piece away from its gap, which is the wrong answer.
    driver.tap({.item = "again"});
    const Vec2 rest = driver.centreOf(piece);
    driver.drag(rest, rest + Vec2{0, 200});
    driver.wait(500ms);
    EXPECT_EQ(heard(), "a b");
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0].name, "startgame");
    EXPECT_EQ(events[0].number("level"), 1);
    EXPECT_EQ(events[0].text("sceneName"), "one");
    EXPECT_EQ(events[0].text("module"), "sortandclassify.fillthegaps");
    EXPECT_EQ(events[0].text("book"), "tiny");
    EXPECT_EQ(events[1].name, "gameKO");
    EXPECT_TRUE(events[1].fields.empty());
}

TEST_F(Games, TheContinentGameMakesItsTappingHandOnlyOnce) {
    open(
        R"~(actions="enterScene:(startGame,[game])">)~" +
        layer(
            R"~(<item type="game" id="game" gamemodule="sortandclassify.touchthecontinent" left="666" top="480">)~"
            R"~(<puzzles><puzzle id="spain" continent="europe" width="90" height="90">p.png</puzzle></puzzles></item>)~" +
            picture("again", R"~(actions="tap:(startGame,[game])")~")));
    const std::function<int(const DisplayObject&)> hands = [&](const DisplayObject& object) {
        int count = dynamic_cast<const TapHint*>(&object) != nullptr ? 1 : 0;
        if (const auto* group = dynamic_cast<const Group*>(&object)) {
            for (const DisplayObject* child : group->children()) count += hands(*child);
        }
        return count;
    };
    driver.tap({.item = "again"});
    driver.tap({.item = "again"});
    // The game has been started three times by now, once by the scene and twice by the taps.
    EXPECT_EQ(hands(engine().stage), 1);
}

TEST_F(Games, WaitForTheirPlayButtonAndChooseAmongThePuzzlesOfTheLevel) {
    addPicture("resource/common/play.png");
    play("sortandclassify.fillthegaps", R"(random="1">
        <playbutton left="600" top="400" width="100" height="100">play.png</playbutton>
        <originalpositions><position x="500" y="700"/><position x="0" y="0"/></originalpositions>
        <puzzles><puzzle id="spain" width="10" height="10">p.png</puzzle>
          <puzzle id="spain" level="2" width="20" height="20">p.png</puzzle>
          <puzzle id="spain" width="400" height="100" initscale="0.5" left="900" top="300">p.png</puzzle></puzzles>)");
    driver.wait(1s);
    // The finger lands on the button and lifts elsewhere, yet the game starts: the press is
    // enough.
    driver.drag(onScreen({600, 400}), {0, 0});
    EXPECT_FALSE(driver.sees({.file = "play.png"}));
    driver.wait(950ms);
    EXPECT_FALSE(driver.sees({.file = "p.png"}));
    driver.step();
    // The piece is halved by initscale and halved again because a width of 400 is shrunk to 200,
    // so 400 by 100 becomes 100 by 25. It lies at the first of the original positions.
    const Box atRest = Box::centred({100, 25}, onScreen({500, 700}));
    EXPECT_EQ(driver.find({.file = "p.png"}).bounds, atRest);

    // The target is at (900, 300). Dropped 100 away from it, the piece goes back; dropped 99 away,
    // it is caught and takes its full size.
    driver.drag(atRest.centre(), onScreen({800, 300}));
    driver.wait(400ms);
    EXPECT_EQ(driver.find({.file = "p.png"}).bounds, atRest);
    driver.drag(atRest.centre(), onScreen({801, 300}));
    driver.wait(100ms);
    EXPECT_EQ(driver.find({.file = "p.png"}).bounds, Box::centred({400, 100}, onScreen({900, 300})));
}

TEST_F(Games, APieceStaysWithTheFingerThatTookItOver) {
    engine().input.setMultitouch(true);
    play("sortandclassify.fillthegaps",
         R"(><puzzles><puzzle id="spain" width="90" height="90" left="900" top="300">p.png</puzzle></puzzles>)");
    const Vec2 start = driver.centreOf({.file = "p.png"});
    driver.down(start - Vec2{50, 0});
    driver.down(start, 2);
    driver.move(onScreen({500, 300}), 2);
    // The first finger, still down, now moves and lifts. Were it in charge, the piece would follow
    // it and be dropped. The 400 ms leave time for a return to its place, which would show in the
    // check.
    driver.move(start - Vec2{49, 0});
    driver.up(start - Vec2{49, 0});
    driver.wait(400ms);
    EXPECT_EQ(driver.centreOf({.file = "p.png"}), onScreen({500, 300}));
}

TEST_F(Games, TraceSeveralOutlinesInTurnAndLineUpTheirThumbnails) {
    addResource("book/line.json", R"({"paths": [[{"x": -100, "y": 0}, {"x": 100, "y": 0}]]})");
    addPicture("book/placeholders/line.png");
    play("language.traceshapes", R"(>
        <referencepoints><progresspoint width="40" height="40">p.png</progresspoint><endpoint>p.png</endpoint></referencepoints>
        <puzzles><puzzle id="spain" resultleft="-50" resulttop="300" resultxoffset="70" resultscale="0.1">
          <shape id="line" left="500" top="200" width="300" height="100"/>
          <shape id="line" left="500" top="500" width="300" height="100"/></puzzle></puzzles>)");
    for (const float y : {200.0F, 500.0F}) {
        driver.drag(onScreen({480, y}), onScreen({680, y}));
        driver.wait(2s);
    }
    const auto thumbnails = driver.findAll({.file = "placeholders/line.png"});
    ASSERT_EQ(thumbnails.size(), 2);
    // Thumbnails are a tenth of 300 by 100. The row begins at 666 - 50 = 616, so the second stands
    // 70 further on, at 686, and the height is 480 + 300 = 780.
    EXPECT_EQ(thumbnails[1].bounds, Box::centred({30, 10}, onScreen({686, 780})));
    EXPECT_EQ(heard(), "");
    // The end of the game is reported only some time after the last thumbnail is in place.
    driver.wait(700ms);
    EXPECT_EQ(heard(), "b");
}

TEST_F(Games, ASeriesIsContinuedOverTheOtherAreas) {
    std::string squares;
    for (int x = 0; x < 500; x += 100) {
        squares += fmt::format(R"({0}[{{"colorId": 12, "fill": [255, 255, 255]}}, {{"line": [{1}, 0, {2}, 0]}},
            {{"line": [{2}, 0, {2}, 90]}}, {{"line": [{2}, 90, {1}, 90]}}])",
                               x == 0 ? "[" : ",", x, x + 90);
    }
    addResource("book/spain.json", squares + "]");
    play("paintandcolor.colourasreference", R"(>
        <drawings left="600" top="480"><drawing id="spain" serielength="2"/></drawings>
        <menu><buttons><button color="#ff0000"/><button color="#00ff00"/><button color="#0000ff"/></buttons></menu>)");
    const auto areas = driver.findAll({.kind = "polygon"});
    const auto paints = driver.findAll({.kind = "circle"});
    ASSERT_EQ(areas.size(), 5);
    // In a series of 2 the first two areas come painted and set the pattern: areas 2 and 4 take
    // the colour of area 0, and area 3 that of area 1. `areas` was read before any tap, so its
    // fills are the given ones.
    for (std::size_t i = 2; i < areas.size(); ++i) {
        const auto paint = std::ranges::find(paints, areas[i % 2].fill, &drive::Node::fill);
        ASSERT_NE(paint, paints.end());
        driver.tap(paint->centre());
        driver.tap(areas[0].centre()); // It came painted, and takes no paint.
        driver.tap(areas[i].centre());
    }
    driver.wait(2500ms);
    EXPECT_EQ(heard(), "b");
}

TEST_F(Games, WithoutAPuzzleForTheCountrySaySoAndCanBeLeft) {
    // Each module gets a puzzle for another country only. The tap checks that such a game can
    // stand a touch, and the back button has to lead to the map before the next module's book is
    // opened.
    for (const auto& [module, factory] : app().gameModules) {
        play(module.c_str(), R"(><puzzles><puzzle id="peru"/></puzzles>)");
        EXPECT_THAT(driver.log().messages, testing::Contains("[Game] - Error: " + module + " has no puzzle for spain"));
        driver.tap({600, 400});
        app().gBackButton->doAction();
        driver.waitForScene(scene::kWorldMap);
    }
}

} // namespace
} // namespace pimbella
