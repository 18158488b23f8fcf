/*
 * Sends touches to objects on the stage and records which of them hear these. Listeners made by
 * listen write their name when a touch begins and say whether they consume it, and hearers taps
 * one point and returns the names in the order of hearing. Other tests drive down, move and up by
 * hand, to follow the focus of two fingers and to tell a tap from other touches.
 */
#include "engine/testengine.hpp"

namespace engine {
namespace {

using testing::ElementsAre;

struct Touches : TestEngine {
    template <class T>
    T& listen(T& object, const std::string& name, bool consumes = false) {
        object.onTouch([=, this](const Touch& touch) {
            // Later phases are not recorded, so one tap gives one name for each listener.
            if (touch.began()) heard.push_back(name);
            return consumes;
        });
        return object;
    }

    std::vector<std::string> hearers(Vec2 at) {
        heard.clear();
        tap(at);
        return heard;
    }

    std::vector<std::string> heard;
};

TEST_F(Touches, GoFrontToBackEachGroupAfterItsChildrenUntilConsumed) {
    listen(stage, "stage");
    listen(stage.addRect({40, 40}), "back", true);
    Group& group = listen(stage.addGroup(), "group");
    listen(group.addRect({80, 80}), "lower");
    listen(group.addCircle(15), "upper");
    // The back rect consumes the touch, so the stage behind it hears nothing.
    EXPECT_THAT(hearers({0, 0}), ElementsAre("upper", "lower", "group", "back"));
    // This point is inside the circle's bounding square but about 19.8 from its centre, beyond the
    // radius of 15: the shape decides, not the box.
    EXPECT_THAT(hearers({14, 14}), ElementsAre("lower", "group", "back"));
    EXPECT_THAT(hearers({30, 30}), ElementsAre("lower", "group", "stage"));
    EXPECT_THAT(hearers({90, 90}), ElementsAre("stage"));
}

TEST_F(Touches, PassOverWhatIsUnseenUnlessHitTestableAndObeyMasks) {
    addHalves("mask.png", kWhitePixel, kBlackPixel);
    listen(stage.addRect({99, 99}), "hidden").visible = false;
    listen(stage.addRect({99, 99}), "transparent").alpha = 0;
    Group& hiddenGroup = stage.addGroup();
    hiddenGroup.visible = false;
    listen(hiddenGroup.addHitArea({99, 99}), "in hidden group");
    // The mask is 40 wide around x 0, so its white half covers -20 to 0. A touch at 10 meets the
    // black half, and one at -30 misses the mask.
    listen(stage.addHitArea({99, 99}), "area").setMask("mask.png");
    EXPECT_THAT(hearers({-10, 0}), ElementsAre("area"));
    EXPECT_THAT(hearers({10, 0}), ElementsAre());
    EXPECT_THAT(hearers({-30, 0}), ElementsAre());
}

TEST_F(Touches, EachFingerHasItsOwnFocusOnceMultitouchIsOn) {
    for (const float x : {0.0F, 100.0F}) {
        Rect& rect = stage.addRect({20, 20}, {x, 0});
        rect.onTouch([&rect, x, this](const Touch& touch) {
            if (touch.began()) rect.takeFocus(touch);
            if (touch.moved()) heard.push_back(fmt::format("{}:{}", x, touch.id));
            return true;
        });
    }
    // Each finger goes down on one rect and moves onto the other, so a name in the list shows who
    // holds the focus, not who lies under the finger.
    const auto crossOver = [this] {
        down({0, 0}, 1);
        down({100, 0}, 2);
        move({100, 0}, 1);
        move({0, 0}, 2);
        up({100, 0}, 1);
        up({0, 0}, 2);
    };
    crossOver();
    EXPECT_THAT(heard, ElementsAre("0:1"));
    engine.input.setMultitouch(true);
    crossOver();
    // The list was not cleared: its first entry is from the first crossing, where the second
    // finger went unheard.
    EXPECT_THAT(heard, ElementsAre("0:1", "0:1", "100:2"));
}

TEST_F(Touches, OnlyAShortStillTouchIsFollowedByATap) {
    int taps = 0;
    stage.addRect({400, 400}).whenTapped([&] { ++taps; });
    stage.addRect({400, 400}).swallowTouches(); // taps are routed on their own
    tap({5, 5});
    EXPECT_EQ(taps, 1);

    down({5, 5});
    // The finger stays on the rect, which reaches to x 200, and comes back before it lifts. The 45
    // units it moved still rule out a tap.
    move({50, 5});
    up({5, 5});
    down({5, 5});
    wait(2s);
    up({5, 5});
    down({5, 5});
    engine.input.touch({Phase::Cancelled, {5, 5}});
    EXPECT_EQ(taps, 1);
}

} // namespace
} // namespace engine
