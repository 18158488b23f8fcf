/*
 * Checks how groups place their children, how an object changes parents, and what happens when it
 * is removed from within its own callback. The first two compare positions in content units,
 * worked out through the group's place and scale. The last runs the same removal through different
 * kinds of callback and counts what still runs.
 */
#include "engine/testengine.hpp"

namespace engine {
namespace {

using Tree = TestEngine;

TEST_F(Tree, OnlyAnAnchoredGroupIsPlacedByItsContent) {
    Group& group = stage.addGroup({100, 50});
    group.anchor = kBottomRight;
    group.setScale(2);
    // Around its centre the rect covers x 20 to 40 and y 0 to 10 in the group. Doubled and moved
    // by (100, 50), that is 140 to 180 and 50 to 70.
    const Rect& rect = group.addRect({20, 10}, {30, 5});
    EXPECT_EQ(rect.contentBounds(), (Box{140, 50, 180, 70}));
    // Now the content's bottom right corner, (40, 10) in the group, lands on the group's position,
    // which moves the rect by (-80, -20) on screen.
    group.anchorChildren = true;
    EXPECT_EQ(rect.contentBounds(), (Box{60, 30, 100, 50}));
    EXPECT_THAT(rect.contentToLocal({60, 30}), IsAt(Vec2{-10, -5}));
}

TEST_F(Tree, MovingToAnotherGroupKeepsLocalNumbersOrThePlaceOnScreen) {
    Group& group = stage.addGroup({100, 50});
    Rect& rect = stage.addRect({2, 2}, {10, 10});
    group.insert(rect);
    EXPECT_THAT(rect.contentPosition(), IsAt(Vec2{110, 60}));
    stage.insertKeepingPlace(rect);
    EXPECT_THAT(rect.position(), IsAt(Vec2{110, 60}));

    group.addGroup().insert(group); // into its own child: refused
    EXPECT_EQ(group.parent(), &stage);
}

TEST_F(Tree, AnObjectMayBeRemovedFromInsideAnyOfItsCallbacksAndNothingOfItRunsAfterwards) {
    using Start = std::function<void(Rect&, std::function<void()>)>;
    const std::vector<Start> starts{
        [](Rect& rect, auto action) { rect.after(50ms, action); },
        [](Rect& rect, auto action) { rect.everyFrame(action); },
        [](Rect& rect, auto action) { rect.tween({.x = 9, .time = 50ms, .onComplete = action}); },
        [](Rect& rect, auto action) { rect.tween({.x = 9, .onStart = action}); },
        [](Rect& rect, auto action) { rect.whenTapped(action); },
        [](Rect& rect, auto action) {
            rect.onTouch([&rect, action](const Touch& touch) {
                // With the focus taken, the rest of this touch would go to the rect, which is gone
                // by then.
                rect.takeFocus(touch);
                action();
                return false;
            });
        },
    };
    for (const Start& start : starts) {
        Group& group = stage.addGroup();
        Rect& rect = group.addRect({50, 50});
        const Handle<Rect> handle = rect;
        int calls = 0;
        // A timer set before the removal must die with the object; the wait of one second below
        // outlasts it.
        rect.after(500ms, [&] { ++calls; });
        start(rect, [&] {
            ++calls;
            group.remove();
            // The rect is still used after its group is removed, so it has to live until the
            // callback returns. What is started on it or in its group now must not run.
            rect.tween({.x = 1, .time = 1ms, .onComplete = [&] { ++calls; }});
            group.addRect({5, 5}).after(1ms, [&] { ++calls; });
        });
        // The tap sets off the last two kinds of start, and the wait the others.
        tap({0, 0});
        wait(1s);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(handle);
    }
}

} // namespace
} // namespace engine
