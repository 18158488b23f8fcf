/*
 * Follows scenes as they are created, shown, hidden and destroyed, and checks the order of those
 * callbacks when changes overlap. Witness scenes report them as texts such as "b will"; the
 * fixture appends the text to story, then runs the reaction registered under it, which lets a test
 * change scenes from inside a callback. Tests compare told(), which also empties the story, with
 * the sequence expected.
 */
#include "engine/audio/tones.hpp"
#include "engine/testengine.hpp"

#include <utility>

namespace engine {
namespace {

using testing::ElementsAre;

/// Fills the screen with a colour and tells its story, such as "a will", to the test.
class Witness : public Scene {
public:
    using Tell = std::function<void(const std::string&)>;

    Witness(const SceneSetup& setup, Color color, Tell tell) : Scene(setup), tell_(std::move(tell)) {
        view.addRect({200, 100}, {100, 50}, color).whenTapped([this] { tell_("tap"); });
        tell_("create");
    }

private:
    void willShow(const SceneParams&) override { tell_("will"); }
    void didShow() override { tell_("did"); }
    void willHide() override { tell_("hide"); }
    void destroy() override { tell_("destroy"); }

    Tell tell_;
};

struct Scenes : TestEngine {
    Scenes() {
        for (const auto& [name, color] : {std::pair{"a", Color{1, 0, 0}}, {"b", Color{0, 0, 1}}, {"c", kClear}}) {
            scenes.define(name, [this, name = name, color = color](const SceneSetup& setup) {
                return std::make_unique<Witness>(setup, color, [this, name](const std::string& event) {
                    story.push_back(fmt::format("{} {}", name, event));
                    // Extracting the entry makes a reaction run once and keeps it alive during its
                    // own call, even if that call causes further events.
                    if (const auto reaction = reactions.extract(story.back())) reaction.mapped()();
                });
            });
        }
        // Tests begin with scene "a" on screen; clearing the story drops the events of its own
        // showing.
        scenes.gotoScene("a");
        story.clear();
    }
    // The members here are destroyed before those of TestEngine, and a scene that ended after them
    // would still write to story.
    ~Scenes() override { engine.shutDown(); }

    std::vector<std::string> told() { return std::exchange(story, {}); }

    SceneManager& scenes = engine.scenes;
    std::vector<std::string> story;
    std::map<std::string, std::function<void()>> reactions;
};

TEST_F(Scenes, TheOldSceneIsGoneBeforeTheFadeWhichShowsItsPictureAndHoldsInput) {
    reactions["b will"] = [this] { scenes.removeHidden(); };
    scenes.gotoScene("b", {.fade = 1000ms});
    EXPECT_THAT(told(), ElementsAre("a hide", "b create", "b will", "a destroy"));
    wait(500ms);
    // Halfway through the fade red and blue are mixed evenly, although scene "a" is already
    // destroyed.
    EXPECT_THAT(pixelAt(9, 9), LooksLike(Pixel{128, 0, 128, 255}));
    // Falls within the fade, hence no "b tap" in the story below.
    tap({9, 9});
    wait(500ms);
    EXPECT_THAT(told(), ElementsAre("b did"));
    EXPECT_EQ(pixelAt(9, 9), kBluePixel);
}

TEST_F(Scenes, AHiddenSceneLivesOnUntilItIsDiscarded) {
    int ticks = 0;
    int shownTicks = 0;
    scenes.current()->everyFrame([&] { ++ticks; });
    scenes.current()->untilHidden.everyFrame([&] { ++shownTicks; });
    scenes.gotoScene("b");
    engine.step();
    scenes.gotoScene("a");
    EXPECT_THAT(told(), ElementsAre("a hide", "b create", "b will", "b did", "b hide", "a will", "a did"));
    // One frame passed while "a" was hidden: the callback tied to the scene ran, the one tied to
    // untilHidden did not.
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(shownTicks, 0);
}

TEST_F(Scenes, AChangeDuringAFadeComesAfterWhateverThatFadeLeadsTo) {
    reactions["b did"] = [this] { scenes.gotoScene("c", {.fade = 200ms}); };
    scenes.gotoScene("b", {.fade = 200ms});
    // Asked for during the fade to "b", yet the move to "c" made from "b did" goes first and "a"
    // comes last.
    scenes.gotoScene("a", {.fade = 200ms});
    wait(1s);
    EXPECT_EQ(scenes.currentName(), "a");
    EXPECT_THAT(story, testing::IsSupersetOf({"b did", "c did", "a did"}));
}

TEST_F(Scenes, AChangeFromInsideAnotherWaitsForItAndAnUnknownNameChangesNothing) {
    reactions["b create"] = [this] { scenes.gotoScene("a"); };
    scenes.gotoScene("b", {.fade = 200ms});
    EXPECT_FALSE(scenes.gotoScene("nowhere"));
    // No wait comes before this, yet "b" has been shown and hidden again: the waiting change does
    // not sit out the 200 ms fade.
    EXPECT_THAT(told(), ElementsAre("a hide", "b create", "b will", "b did", "b hide", "a will", "a did"));
}

TEST_F(Scenes, AnOverlayIsModalAndIsDestroyedWhenHiddenOrWhenTheSceneChanges) {
    scenes.showOverlay("c");
    scenes.overlay()->view.removeChildren();
    tap({9, 9});
    scenes.hideOverlay(100ms);
    // The name is gone at once, though hiding the overlay takes 100 ms.
    EXPECT_FALSE(scenes.overlayName());
    wait(100ms);
    tap({9, 9});
    EXPECT_THAT(told(), ElementsAre("c create", "c will", "c did", "c hide", "c destroy", "a tap"));

    scenes.showOverlay("c", {.fade = 300ms});
    scenes.gotoScene("b");
    EXPECT_THAT(told(), ElementsAre("c create", "c will", "c did", "a hide", "c hide", "c destroy", "b create",
                                    "b will", "b did"));
}

TEST_F(Scenes, ASceneMayBeLeftAndDiscardedFromInsideAnyOfItsCallbacks) {
    sandbox.addResource("tone.wav", wavTone(50ms));
    using Start = std::function<void(Scene&, std::function<void()>)>;
    const std::vector<Start> starts{
        [](Scene& scene, auto leave) { scene.after(50ms, leave); },
        [](Scene& scene, auto leave) { scene.view.tween({.x = 1, .time = 50ms, .onComplete = leave}); },
        [](Scene& scene, auto leave) {
            scene.view.addHitArea({99, 99}).whenTapped(leave);
        },
        [this](Scene& scene, auto leave) {
            engine.audio.play(engine.audio.load("tone.wav"), {}, scene, [leave](const SoundEnd&) { leave(); });
        },
    };
    for (const Start& start : starts) {
        scenes.gotoScene("a");
        Scene& scene = *scenes.current();
        // The scene is left and discarded well before 500 ms, and the wait below runs past that
        // time, so a surviving timer would be noticed.
        scene.after(500ms, [] { ADD_FAILURE() << "a timer outlived its scene"; });
        start(scene, [&] {
            scenes.gotoScene("b", {.fade = 100ms});
            scenes.removeHidden();
            scene.view.addRect({1, 1}); // still safe to call
        });
        // Sets off the hit area; the other three ways of leaving go off by themselves.
        tap({9, 9});
        wait(1s);
        EXPECT_EQ(scenes.currentName(), "b");
    }
}

} // namespace
} // namespace engine
