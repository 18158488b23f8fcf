/*
 * Plays the animated hints one after another and checks, at chosen moments, where their pictures
 * are and what is still visible. Each test adds hints to the current scene's view, starts them and
 * lets the driver's time run. When a test ends, the fixture also checks that no file was missing.
 */
#include "core/libs/instructions/accelerometer.hpp"
#include "core/libs/instructions/circulardrag.hpp"
#include "core/libs/instructions/countdown.hpp"
#include "core/libs/instructions/cut.hpp"
#include "core/libs/instructions/drag.hpp"
#include "core/libs/instructions/tap.hpp"
#include "drive/driver.hpp"

#include <gmock/gmock.h>

#include <numbers>

namespace pimbella {
namespace {

/// On the real content, over a screen that does nothing.
struct Hints : testing::Test {
    ~Hints() override { EXPECT_THAT(driver.log().missing, testing::IsEmpty()); }

    // The finger points with the top left corner of its picture, so that corner is compared with
    // the path.
    Vec2 fingertip() const { return driver.find({.file = "dragicon"}).bounds.pointAt(kTopLeft); }

    // Declared ahead of `view`, which is taken from the driver's engine.
    Driver driver{{.startScene = scene::kCopyright}};
    Group& view = driver.engine().scenes.current()->view;
};

TEST_F(Hints, TheDragHintMakesItsPassesAndHidesItself) {
    view.add<DragHint>(DragHintParams{.from = Vec2{100, 100}, .to = {500, 300}, .iterations = 2}).startAnimation();
    // One pass takes 2200 ms: at 300 the finger is at the start, at 1100 at the end, and by 2200
    // it is gone.
    for (int pass = 0; pass < 2; ++pass) {
        driver.wait(300ms);
        EXPECT_EQ(fingertip(), (Vec2{100, 100}));
        driver.wait(800ms);
        EXPECT_EQ(fingertip(), (Vec2{500, 300}));
        driver.wait(1100ms);
        EXPECT_FALSE(driver.sees({.file = "dragicon"}));
    }
    // A third pass would show the finger by now.
    driver.wait(500ms);
    EXPECT_FALSE(driver.sees({.file = "dragicon"}));
}

TEST_F(Hints, TheDragHintTakesEachMissingCoordinateFromTheCentreAndTellsTheCaller) {
    const Vec2 centre = driver.engine().screen.centre();
    for (const auto& [given, expected] : {std::pair{PartialPoint{}, centre},
                                          {PartialPoint{100.0F, std::nullopt}, Vec2{100, centre.y}},
                                          {PartialPoint{std::nullopt, 200.0F}, Vec2{centre.x, 200}}}) {
        DragHintParams params{.from = given, .to = {500, 300}};
        auto& hint = view.add<DragHint>(params);
        hint.startAnimation();
        driver.wait(300ms);
        EXPECT_EQ(fingertip(), expected);
        // The hint writes the completed start back into the caller's params; -1 would betray a
        // coordinate that is still empty.
        EXPECT_EQ((Vec2{params.from.x.value_or(-1), params.from.y.value_or(-1)}), expected);
        // `fingertip` looks for the icon by file, so only one hint may be there at a time.
        hint.remove();
    }
}

TEST_F(Hints, TheTapHintShowsOnlyOnceStarted) {
    auto& hint = view.add<TapHint>();
    EXPECT_FALSE(driver.sees({.kind = "skeleton"}));
    hint.startAnimation();
    EXPECT_TRUE(driver.sees({.file = "hand.json", .animation = "animation"}));
}

TEST_F(Hints, TheArcKeepsItsFingerUpright) {
    view.add<CircularDragHint>(CircularDragParams{.center = Vec2{400, 400}, .radius = 100}).startAnimation();
    driver.wait(1100ms);
    const Box finger = driver.find({.file = "dragicon"}).bounds;
    // The finger's centre is level with the arc's centre and one radius to its right: 400 + 100 =
    // 500.
    EXPECT_LT(distance(finger.centre(), {500, 400}), 0.01F);
    // A turned picture would have a bounding box of another width.
    EXPECT_NEAR(finger.width(), 109, 0.01);
}

TEST_F(Hints, TheDialFillsClockwiseFromTheTop) {
    auto& dial = view.add<CountdownHint>(Vec2{400, 400});
    dial.start(4s);
    driver.wait(1s);
    // A quarter of the time fills the top right quarter, whose box from (400, 300) to (500, 400)
    // has its centre here.
    EXPECT_LT(distance(driver.centreOf({.kind = "polygon"}), {450, 350}), 2);
    driver.wait(3s);
    // A full dial is a circle, no longer a polygon.
    EXPECT_TRUE(driver.sees({.kind = "circle"}));
    dial.reset();
    EXPECT_FALSE(driver.sees({.kind = "circle"}));

    dial.start(3601ms);
    driver.wait(1s); // 99.97 degrees: the rim reaches 98 degrees, the last whole one that has passed
    // The cosine of 98 degrees is negative, so the rim lies below the centre, at about 413.9.
    EXPECT_NEAR(driver.find({.kind = "polygon"}).bounds.yMax, 400 - 100 * std::cos(98 * std::numbers::pi / 180), 0.1);
}

TEST_F(Hints, TheSlashTrailsOnItsWayOutOnly) {
    view.add<CutHint>(CutHintParams{.from = Vec2{100, 100}, .to = {500, 300}, .duration = 1000ms}).startAnimation();
    driver.wait(1s);
    EXPECT_TRUE(driver.sees({.kind = "line"}));
    // At 1870 ms the slash is past its 1000 ms way out, and the trail is gone.
    driver.wait(870ms);
    EXPECT_FALSE(driver.sees({.kind = "line"}));
}

TEST_F(Hints, TheDeviceRocksOrTips) {
    using Type = AccelerometerHint::AnimationType;
    auto& rocking = view.add<AccelerometerHint>(Type::Rotation);
    rocking.startAnimation();
    view.add<AccelerometerHint>(Type::Tipping).startAnimation();
    driver.wait(1500ms);
    EXPECT_EQ(rocking.rotation, -30);
    // The cast to a reference throws if the object found is not an Image, which fails the test.
    const auto& tipping = dynamic_cast<Image&>(*driver.find({.file = "accelerometericon"}).object);
    EXPECT_EQ(tipping.cornerOffsets[0], (Vec2{-30, 0}));
}

} // namespace
} // namespace pimbella
