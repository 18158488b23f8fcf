/*
 * Widgets are tested here as a player meets them: touches go in at screen positions, and pixels,
 * offsets and tap counts come out. The scrolling tests share one view, which covers x 50 to 150
 * and y 10 to 90 of the screen. Its column fills x 50 to 90 and leaves the blue background bare on
 * its right. Drags run a step after each move, so the view can judge the finger's speed, and waits
 * give flings and springs time to settle.
 */
#include "engine/testengine.hpp"
#include "engine/widgets/pushbutton.hpp"
#include "engine/widgets/scrollview.hpp"

namespace engine {
namespace {

/// A view of 100 x 80 in the middle of the screen, on a red column of 40 x 600 that counts its taps.
struct Scrolling : TestEngine {
    Scrolling() {
        column.whenTapped([this] { ++taps; });
        view.moveTo({100, 50});
    }

    /// Presses and moves; the finger stays down.
    void drag(Vec2 from, Vec2 to, int steps = 3) {
        down(from);
        for (int i = 1; i <= steps; ++i) {
            // The last point is exactly the target, since i / steps ends at 1.
            move(lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
            engine.step();
        }
    }

    // Declared before column, which is built inside this view's content.
    ScrollView& view = stage.add<ScrollView>(
        ScrollViewOptions{.size = {100, 80}, .padding = {.bottom = 50}, .background = Color{0, 0, 1}});
    Rect& column = view.content().addRect({40, 600}, {20, 300}, {1, 0, 0});
    int taps = 0;
};

TEST_F(Scrolling, ClipsWhatIsSeenAndTouched) {
    // Just inside the view's top left corner; the third point lies 5 below its bottom edge, where
    // the column continues but must be neither drawn nor touched.
    EXPECT_THAT(pixelAt(51, 11), LooksLike(kRedPixel));
    EXPECT_THAT(pixelAt(140, 50), LooksLike(kBluePixel));
    EXPECT_THAT(pixelAt(60, 95), LooksLike(kBlackPixel));
    tap({60, 95});
    EXPECT_EQ(taps, 0);
}

TEST_F(Scrolling, AWobbleTapsButAScrollDoesNot) {
    // The finger strays about 9 units, which still counts as a tap and must not scroll. The next
    // drag goes 17 up.
    drag({60, 50}, {64, 42});
    up({64, 42});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(view.offset(), Vec2{});

    drag({60, 50}, {64, 33});
    // Resting before the release takes the speed away, so the offset stays at the 17 the finger
    // moved. None of the distance before scrolling began is lost.
    wait(400ms);
    up({64, 33});
    wait(1000ms);
    EXPECT_EQ(taps, 1);
    EXPECT_NEAR(view.offset().y, 17, 0.1) << "a finger that came to rest does not fling";
    EXPECT_EQ(view.offset().x, 0);
}

TEST_F(Scrolling, AFlingCoastsUntilATouchThatIsNoTap) {
    column.swallowTouches();
    // On the bare background, 20 units a step. The drag itself scrolls about 60, so an offset
    // above 120 shows that the view coasted on.
    drag({140, 80}, {140, 20});
    up({140, 20});
    wait(200ms);
    const Vec2 caughtAt = view.offset();
    EXPECT_GT(caughtAt.y, 120);
    // This touch lands on the column but only stops the fling. The same touch on a resting view,
    // further down, is a tap.
    tap({60, 50});
    wait(500ms);
    EXPECT_EQ(view.offset(), caughtAt);
    EXPECT_EQ(taps, 0);
    tap({60, 50});
    EXPECT_EQ(taps, 1);
}

TEST_F(Scrolling, EndsAreSoftAndFollowTheContent) {
    drag({60, 20}, {60, 620});
    // Followed fully, the finger would pull the offset to -600; beyond the end the content must
    // give, but much less than that.
    EXPECT_THAT(view.offset().y, testing::AllOf(testing::Lt(-30), testing::Gt(-200)));
    up({60, 620});
    wait(1500ms);
    EXPECT_EQ(view.offset().y, 0);

    engine.input.wheel({60, 50}, {0, -5000});
    // The wheel stops at the end at once, without overshoot: 600 of content and 50 of padding less
    // the 80 in view make 570.
    EXPECT_EQ(view.offset().y, 600 + 50 - 80);
    // The column now ends at 500, so the end moves to 470 and the view has to come back by itself.
    // Below, a set size of 200 overrides the content's own extent and gives 170.
    column.y -= 100;
    wait(1500ms);
    EXPECT_EQ(view.offset().y, 500 + 50 - 80);
    view.setScrollSize({100, 200});
    wait(1500ms);
    EXPECT_EQ(view.offset().y, 200 + 50 - 80);
}

TEST_F(Scrolling, ALockedViewStaysAndStillTaps) {
    view.setLocked(true);
    drag({60, 80}, {60, 20});
    up({60, 20});
    engine.input.wheel({60, 50}, {0, -50});
    tap({60, 50});
    EXPECT_EQ(view.offset(), Vec2{});
    // Only the last tap counts: a drag of 60 units is no tap, even though nothing scrolled.
    EXPECT_EQ(taps, 1);
}

TEST_F(Scrolling, TakesOverAChildsTouchAndMayBeRemovedWhileScrolling) {
    ScrollView& strip = stage.add<ScrollView>(
        ScrollViewOptions{.size = {200, 100}, .axes = ScrollAxes::Horizontal, .padding = {.left = 15}});
    strip.anchor = kTopLeft;
    Rect& sticker = strip.content().addRect({400, 100}, {200, 50});
    int heard = 0;
    sticker.onTouch([&](const Touch& touch) {
        ++heard;
        // The sticker holds the finger at first, then hands it to the strip on the first move.
        // From then on it hears nothing, hence the count of 2.
        touch.began() ? sticker.takeFocus(touch) : strip.takeOver(touch);
        return true;
    });
    drag({150, 50}, {120, 50});
    EXPECT_EQ(heard, 2);
    // The moves are 10 units each. The first is spent on the handover and the other two scroll, so
    // the left edge goes from the padding's 15 to -5.
    EXPECT_EQ(sticker.contentBounds().xMin, 15 - 20);

    // Connected after the drag, so it first runs while the strip coasts, and the strip is removed
    // from inside its own signal.
    strip.onScroll.connect(scope, [&] { strip.remove(); });
    up({120, 50});
    wait(200ms);
    EXPECT_FALSE(view.removed());
    // The strip covered the whole screen; with it gone the view beneath shows again.
    EXPECT_THAT(pixelAt(140, 50), LooksLike(kBluePixel));
}

using PushButtons = TestEngine;

TEST_F(PushButtons, LookPressedUnderAFingerUnlessDisabled) {
    addPicture("up.png", Bitmap(4, 4, kRedPixel));
    addPicture("down.png", Bitmap(4, 4, kGreenPixel));
    auto& button = stage.add<PushButton>(PushButtonOptions{{60, 40}, "up.png", "down.png"});
    int taps = 0;
    button.moveTo({100, 50}).whenTapped([&] { ++taps; });

    down({100, 50});
    // No step runs between the press and the picture, so the look has to change with the touch
    // itself.
    EXPECT_THAT(pixelAt(100, 50), LooksLike(kGreenPixel));
    move({10, 50});
    EXPECT_THAT(pixelAt(100, 50), LooksLike(kRedPixel));
    // Released outside the button, so this is no tap; only the tap on the next line counts.
    up({10, 50});
    tap({100, 50});
    EXPECT_FALSE(button.pressed());

    button.setEnabled(false);
    down({100, 50});
    EXPECT_FALSE(button.pressed());
    up({100, 50});
    EXPECT_EQ(taps, 1);
}

} // namespace
} // namespace engine
