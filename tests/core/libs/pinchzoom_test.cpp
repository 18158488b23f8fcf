/*
 * Feeds finger positions to a large rectangle and checks how it pans, zooms and turns. Touches
 * reach the multitouch listener, which notes the phase and the number of fingers and hands the
 * same list to the zoom. Each step is measured against the positions of the step before, so the
 * order of moves matters.
 */
#include "core/libs/pinchzoom/multitouch.hpp"
#include "core/smallapp.hpp"

namespace pimbella {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct Pinch : SmallApp {
    explicit Pinch(LaunchOptions options = {}) : SmallApp(std::move(options)) {
        engine().input.setMultitouch(true);
        activeMultitouch(sheet).onMultitouch.connect(sheet, [this](const MultitouchEvent& event) {
            heard.emplace_back(event.phase, event.list.size());
            pinch.doPinchZoom(event.list);
        });
    }

    Rect& sheet = blankScreen().addRect({9000, 9000}, {600, 300});
    PinchZoom pinch{sheet, {.suppressRotation = true}};
    std::vector<std::pair<Phase, std::size_t>> heard;
};

TEST_F(Pinch, OneFingerPansAndTwoZoomAboutTheirCentre) {
    sheet.setScale(0.5F);
    driver.down({400, 200});
    driver.move({450, 200});
    EXPECT_EQ(sheet.position(), (Vec2{650, 300}));

    driver.down({550, 200}, 2);
    const Vec2 held = sheet.contentToLocal({500, 200});
    driver.move({400, 200});
    driver.move({600, 200}, 2);
    // The fingers stood 100 apart and now stand 200 apart, so 0.5 doubles to 1.
    EXPECT_FLOAT_EQ(sheet.xScale, 1);
    EXPECT_LT(distance(sheet.localToContent(held), {500, 200}), 0.01);

    driver.up({400, 200});
    driver.cancel({600, 200}, 2);
    // The count is of fingers still down, and a cancelled touch ends like a lifted one.
    EXPECT_THAT(std::vector(heard.end() - 2, heard.end()), ElementsAre(Pair(Phase::Ended, 1), Pair(Phase::Ended, 0)));
}

TEST_F(Pinch, BeyondItsLimitTheZoomOnlyMovesBack) {
    sheet.setScale(1.6F);
    driver.down({400, 200});
    driver.down({500, 200}, 2);
    driver.move({600, 200}, 2);
    EXPECT_EQ(sheet.xScale, 1.6F);
    EXPECT_EQ(sheet.position(), (Vec2{600, 300}));
    driver.move({500, 200}, 2);
    // The refused step still counts as the new starting point: the distance falls from 200 to 100,
    // which halves 1.6.
    EXPECT_FLOAT_EQ(sheet.xScale, 0.8F);
}

TEST_F(Pinch, TwoFingersOnOnePointLeaveTheScaleAlone) {
    driver.down({400, 200});
    driver.down({400, 200}, 2);
    EXPECT_THAT(heard.back(), Pair(Phase::Began, 2));
    // From distance 0 there is no ratio to scale by, and on the way back a ratio of 0 would
    // collapse the sheet.
    driver.move({500, 200}, 2);
    driver.move({400, 200}, 2);
    EXPECT_EQ(sheet.xScale, 1);
}

TEST_F(Pinch, ItTurnsWithTheFingersUnlessThatIsSuppressed) {
    PinchZoom turning(sheet, {});
    turning.doPinchZoom(std::array{TouchPoint{{400, 300}, 1}, TouchPoint{{600, 300}, 2}});
    turning.doPinchZoom(std::array{TouchPoint{{500, 200}, 1}, TouchPoint{{500, 400}, 2}});
    EXPECT_NEAR(sheet.rotation, 90, 0.01);
    // The sheet began 100 to the right of the fingers' centre at (500, 300); a quarter turn puts
    // it 100 below.
    EXPECT_LT(distance(sheet.position(), {500, 400}), 0.01);
}

struct SimulatedPinch : Pinch {
    SimulatedPinch() : Pinch({.simulator = true}) {}
    std::size_t markers() const { return driver.findAll({.kind = "circle"}).size(); }
};

TEST_F(SimulatedPinch, MarkersStayUntilTheyAreTappedOrTheirTargetGoes) {
    // In the simulator a finished drag leaves its finger down as a marker, so the last phase is
    // Moved and not Ended.
    driver.drag({300, 200}, {400, 200});
    EXPECT_THAT(heard.back(), Pair(Phase::Moved, 1));
    driver.drag({600, 200}, {550, 200});
    driver.drag({550, 200}, {500, 200});
    // The second finger lands 200 from the marker and is dragged, in two goes, to 100 from it.
    EXPECT_NEAR(sheet.xScale, 0.5, 1e-4);
    EXPECT_EQ(markers(), 2U);

    driver.tap({400, 200});
    EXPECT_THAT(heard.back(), Pair(Phase::Ended, 1));
    sheet.remove();
    driver.step();
    EXPECT_EQ(markers(), 0U);
}

} // namespace
} // namespace pimbella
