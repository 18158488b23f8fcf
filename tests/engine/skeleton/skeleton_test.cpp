/*
 * Plays the sample puppet's animations and compares bone places, pixels and events with values
 * worked out from its keys. The fixture shows the puppet at {100, 50} and turns its events into
 * short texts in story; told() hands them over and empties it, so a check covers what came since
 * the last one. A frame advances time by a thirtieth of a second.
 */
#include "engine/skeleton/puppet.hpp"

#include <utility>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct SkeletonPlay : PuppetTest {
    SkeletonPlay() {
        puppet.moveTo({100, 50});
        puppet.onEvent.connect(scope, [this](const SkeletonEvent& event) { story.push_back(retell(event)); });
        engine.step(); // The first frame advances by nothing.
    }

    static std::string retell(const SkeletonEvent& event) {
        switch (event.phase) {
            case SkeletonEvent::Phase::Start: return "start " + event.animationName;
            case SkeletonEvent::Phase::End: return "end " + event.animationName;
            case SkeletonEvent::Phase::Complete: return fmt::format("{} x{}", event.animationName, event.loopCount);
            default: return event.name + ":" + event.text.value_or("-");
        }
    }

    std::vector<std::string> told() { return std::exchange(story, {}); }
    Vec2 placeOf(std::string_view bone) const { return puppet.findBone(bone)->apply(Vec2{}); }
    bool showsProp() const { return puppet.findSlot("prop")->attachment.has_value(); }

    // Needs the files that PuppetTest's constructor adds, which has run by the time this member is
    // set up.
    Skeleton& puppet = stage.add<Skeleton>(load());
    std::vector<std::string> story;
};

TEST_F(SkeletonPlay, BonesFollowTheirKeysAndParentsWithYDown) {
    EXPECT_THAT(placeOf("hand"), IsAt(Vec2{30, -10}));
    puppet.setAnimation(0, "turn", false);
    wait(500ms);
    // Halfway, the angle is 350 + 50, or 40 degrees, and the scale 1.5, so hand is 30 * 1.5 = 45
    // from arm. The angle is negated because y points down.
    EXPECT_THAT(placeOf("hand"), IsAt(Vec2{0, -10} + Vec2::polar(45, -40))) << "the short way from 350 to 90";

    puppet.setAnimation(0, "curves", false);
    wait(900ms);
    EXPECT_EQ(placeOf("arm").x, 0);
    wait(600ms);
    // Halfway in time, the eased curve has covered about 0.315 of the way from 10 to 110: 10 +
    // 31.5 = 41.5.
    EXPECT_NEAR(placeOf("arm").x, 41.5, 0.1);
}

TEST_F(SkeletonPlay, DrawsSkinsTintsColoursAndDrawOrder) {
    EXPECT_EQ(puppet.contentBounds(), (Box{90, 40, 110, 60}));
    puppet.setAnimation(0, "hide", false);
    wait(100ms);
    EXPECT_THAT(pixelAt(100, 50), LooksLike(kBluePixel));
    wait(400ms);
    // At 0.5 s body moves in front of prop with its alpha at half, so red covers blue by half.
    EXPECT_THAT(pixelAt(100, 50), LooksLike(Pixel{128, 0, 128, 255}));

    puppet.setAnimation(0, "idle", true);
    puppet.setSkin("cold");
    puppet.setFillColor(1, 1, 0.5F);
    engine.step();
    // x = 92 is inside body, which spans 90 to 110, but clear of prop, which spans 95 to 105. The
    // cold skin turns body blue and the fill colour halves that.
    EXPECT_THAT(pixelAt(92, 50), LooksLike(Pixel{0, 0, 128, 255}));
}

TEST_F(SkeletonPlay, ARotatedAndTrimmedRegionIsPutBack) {
    puppet.setAttachment("body", "packed");
    engine.step();
    // The untrimmed square spans -25 to 25. An offset of 30 from the left puts the region's left
    // side at 5, and 10 from the bottom puts its lower side at 15.
    EXPECT_THAT(puppet.getBounds().pointAt(kTopLeft), IsAt(Vec2{5, -25}));
    EXPECT_THAT(puppet.getBounds().pointAt(kBottomRight), IsAt(Vec2{25, 15}));
    EXPECT_THAT(pixelAt(115, 30), LooksLike(kRedPixel));
    EXPECT_THAT(pixelAt(115, 60), LooksLike(kBluePixel));
}

TEST_F(SkeletonPlay, TellsWhatItsAnimationsDo) {
    puppet.setAnimation(0, "crunch", true);
    wait(400ms);
    // The animation lasts 0.2 s, the time of its last key, so 400 ms holds two loops and the first
    // event of a third.
    EXPECT_THAT(told(), ElementsAre("start crunch", "open:-", "bite:usual", "bite:own", "crunch x1", "open:-",
                                    "bite:usual", "bite:own", "crunch x2", "open:-"));
    puppet.setAnimation(0, "unknown", false);
    puppet.setAnimation(0, "stretch", false);
    wait(450ms);
    EXPECT_THAT(told(), ElementsAre("end crunch", "start stretch"));
    engine.step();
    EXPECT_EQ(puppet.getCurrentAnimation(), std::nullopt);
    wait(1000ms);
    EXPECT_THAT(told(), ElementsAre("stretch x1", "end stretch"));
}

TEST_F(SkeletonPlay, AQueuedAnimationWaitsForTheEndTheLoopOrItsDelay) {
    puppet.addAnimation(0, "stretch", false);
    puppet.addAnimation(0, "idle", true);
    wait(500ms);
    EXPECT_THAT(told(), ElementsAre("start stretch", "stretch x1", "end stretch", "start idle"));

    wait(1200ms);
    puppet.setMix("idle", "walk", 200ms);
    puppet.addAnimation(0, "walk", true);
    puppet.addAnimation(0, "turn", true, 300ms);
    // idle loops each second and is 1.2 s in, so its loop ends in 800 ms; the 200 ms mix makes
    // walk start that much earlier, after 600 ms. turn follows by its own delay of 300 ms.
    for (const auto& [time, next] : {std::pair{600ms, "walk"}, {300ms, "turn"}}) {
        wait(time - 50ms);
        EXPECT_NE(puppet.getCurrentAnimation(), next);
        engine.step();
        EXPECT_EQ(puppet.getCurrentAnimation(), next);
    }
}

TEST_F(SkeletonPlay, TheLastPoseStaysUntilTheNextAnimationMixesItAway) {
    puppet.setMix("stretch", "idle", 200ms);
    puppet.setAnimation(0, "stretch", false);
    wait(2000ms);
    EXPECT_EQ(placeOf("arm").x, 40);
    EXPECT_TRUE(showsProp());

    puppet.setAnimation(0, "idle", true);
    wait(100ms);
    // idle has no key for arm, so x blends from 40 back to its unanimated 0, and half the mix
    // leaves 20.
    EXPECT_NEAR(placeOf("arm").x, 20, 0.01);
    wait(100ms);
    EXPECT_NEAR(placeOf("arm").x, 0, 0.01);
    EXPECT_FALSE(showsProp());
}

TEST_F(SkeletonPlay, AnUpperTrackOverridesOnlyWhatItKeysAndOnlyWhileItPlays) {
    puppet.setAnimation(0, "walk", true);
    puppet.setAnimation(1, "stretch", false);
    wait(200ms);
    // walk alone would put arm at 60 * 0.2 = 12, but stretch holds it at 40, while the 5 by which
    // walk raises root remains. Once stretch ends at 0.5 s, walk shows again: 60 * 0.8 = 48.
    EXPECT_THAT(placeOf("arm"), IsAt(Vec2{40, -15}));
    wait(600ms);
    EXPECT_THAT(placeOf("arm"), IsAt(Vec2{48, -15}));
}

TEST_F(SkeletonPlay, ResumesWhereItPaused) {
    puppet.setAnimation(0, "walk", true);
    wait(500ms);
    puppet.pause();
    wait(2200ms);
    puppet.resume();
    engine.step();
    // The first step after resume() advances by nothing; the next adds 60 / 30 = 2.
    EXPECT_NEAR(placeOf("arm").x, 30, 0.01);
    engine.step();
    EXPECT_NEAR(placeOf("arm").x, 32, 0.01);
}

TEST_F(SkeletonPlay, AListenerMaySetAnimationsAndRemoveTheSkeleton) {
    puppet.onEvent.connect(scope, [this](const SkeletonEvent& event) {
        if (retell(event) == "end stretch") puppet.setAnimation(0, "crunch", false);
        if (event.text != "own") return;
        puppet.remove();
        // Called on a removed puppet: the story expected below has no start of idle and no
        // completion of crunch.
        puppet.setAnimation(0, "idle", true);
    });
    puppet.setAnimation(0, "stretch", false);
    wait(2000ms);
    EXPECT_THAT(told(), ElementsAre("start stretch", "stretch x1", "end stretch", "start crunch", "open:-",
                                    "bite:usual", "bite:own"));
}

TEST_F(SkeletonPlay, AListenerMayDiscardTheSkeletonsScene) {
    for (const char* name : {"a", "b"}) {
        engine.scenes.define(name, [](const SceneSetup& setup) { return std::make_unique<Scene>(setup); });
    }
    engine.scenes.gotoScene("a");
    engine.scenes.current()->view.insert(puppet);
    const Handle<Skeleton> handle = puppet;
    puppet.onEvent.connect(puppet, [this](const SkeletonEvent& event) {
        if (event.name != "open") return;
        engine.scenes.gotoScene("b", {.fade = 100ms});
        engine.scenes.removeHidden();
        // Empties the story after the scene is discarded, so that an event told later, such as the
        // bite at 0.1 s, would show up below.
        story.clear();
    });
    puppet.setAnimation(0, "crunch", true);
    wait(500ms);
    EXPECT_EQ(engine.scenes.currentName(), "b");
    EXPECT_FALSE(handle);
    EXPECT_THAT(story, IsEmpty());
}

} // namespace
} // namespace engine
