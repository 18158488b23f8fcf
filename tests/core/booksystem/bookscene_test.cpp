/*
 * Plays small books, written as XML inside the tests, and checks what their actions do to the
 * screen, the sound and the log. `open` shows the book, the driver lets time pass and touches it,
 * and `heard` gives the sounds since it was last asked. In an action the first list names the
 * targets and the second the parameters. A sequence runs its tasks in order, and a task "pause"
 * holds it until it is played again.
 */
#include "core/booksystem/smallbook.hpp"
#include "engine/particles/emitter.hpp"

namespace pimbella {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

using BookScenes = SmallBook;

TEST_F(BookScenes, AnnounceTheSceneThenItsFirstPageThenItsItems) {
    addSound("book/speech/en/hello.wav");
    addSound("resource/speech/en/bye.wav");
    open(R"~(actions="enterScene:(playFX,[],[a])">
        <pages><page id="first" actions="enterPage:(playFX,[x|y],[b])"/><page id="no" actions="enterPage:(playFX,[],[a])"/></pages>)~" +
         layer(picture("it", R"~(actions="onLoad:(playVoiceOffSequence,[],[hello|bye])")~")));
    // The page's action has two targets, x and y, so "b" sounds twice. The second page is not
    // entered, and its "a" stays silent. The two voices come from different folders, the book's
    // own and the shared one.
    driver.wait(1s);
    EXPECT_EQ(heard(), "a b b hello bye");
}

TEST_F(BookScenes, ActionsAnswerEveryPhaseOfATouchAndOneTapAndConsumeThem) {
    open(R"~(actions="tap:(hide)">)~" +
         layer(picture("it", R"~(actions="touch:(playFX,[],[a]);tap:(playFX,[],[b])")~")));
    const Vec2 at = onScreen({300, 300});
    // Press, move and lift are three phases, hence "a" three times, and a shift of 2 still makes a
    // tap, hence one "b". Had the tap gone on to the scene, the scene's own action would have
    // hidden it.
    driver.stroke(std::array{at, at + Vec2{2, 0}});
    driver.wait(100ms);
    EXPECT_EQ(heard(), "a a a b");
    EXPECT_TRUE(driver.sees({.item = "it"}));
}

TEST_F(BookScenes, ShowHideAndMoveTheirTargets) {
    open(R"~(actions="enterScene:(playSequence,[],[go])"><sequences><sequence id="go">
        <task actions="x:(hide)"/>
        <task time="1000" actions="x:(show,[it],[200|100]);x:(playTransition,[it],[slide])"/>
        <task time="500" actions="x:(stopTransitions,[it])"/>
        <task time="500" actions="x:(hide,[one],[300])"/></sequence></sequences>)~" +
         layer(picture("it", R"(visible="0" alpha="0")",
                       R"(<transitions><transition id="slide" x="600" time="1000"/></transitions>)")));
    EXPECT_FALSE(driver.sees({.item = "it"}));
    driver.wait(1000ms); // The sequence began 200 ms before the scene had faded in.
    // The second task starts at 1000 ms and shows the item over 200 ms after a delay of 100 ms.
    // The sequence is now at 1200 ms, the middle of that fade.
    EXPECT_NEAR(driver.find({.item = "it"}).alpha, 0.5F, 0.01F);
    driver.wait(800ms);
    // The slide from 300 to 600 began at 1000 ms and was stopped at 1500 ms, halfway, so the item
    // still stands near 450 at 2000 ms.
    EXPECT_NEAR(driver.centreOf({.item = "it"}).x, onScreen({450, 0}).x, 11);
    driver.wait(400ms);
    EXPECT_FALSE(driver.sees({.item = "it"}));
}

TEST_F(BookScenes, ControlMusicAmbienceEffectsAndVoice) {
    open(R"~(><sequences><sequence id="go">
        <task actions="x:(playMusic,[],[a|-1]);x:(playAmbience,[],[b]);x:(playFX,[],[a|true|1]);x:(playVoiceOff,[],[b])"/>
        <task actions="pause"/>
        <task actions="x:(pauseMusic,[]);x:(pauseAmbience,[]);x:(pauseVoiceOff,[])"/><task actions="pause"/>
        <task actions="x:(resumeMusic,[]);x:(resumeAmbience,[]);x:(resumeVoiceOff,[])"/><task actions="pause"/>
        <task actions="x:(stopMusic,[]);x:(stopAmbience,[]);x:(stopFX,[])"/></sequence></sequences>)~" +
         layer(picture("it", R"~(actions="tap:(playSequence,[],[go])")~")));
    const auto playing = [&] {
        std::string channels;
        for (const int channel : {1, 2, 3, 4}) channels += engine().audio.isPlaying(channel) ? "#" : ".";
        return channels;
    };
    // The first tap starts the sequence, and each later one carries it past a pause. The pausing
    // task leaves out the effects, so channel 4 goes on.
    for (const char* expected : {"####", "...#", "####"}) {
        driver.tap({.item = "it"});
        EXPECT_EQ(playing(), expected);
    }
    // Only the voice, on channel 3, has ended by itself, which is why the last task stops three
    // kinds of sound and not four.
    driver.wait(2s);
    EXPECT_EQ(playing(), "##.#");
    driver.tap({.item = "it"});
    EXPECT_EQ(playing(), "....");
}

TEST_F(BookScenes, PauseStartAndStopAnEmitter) {
    addResource("book/spark.json",
                R"({"textureFileName": "p.png", "maxParticles": 9, "duration": -1, "particleLifespan": 0.2})");
    open(R"~(><sequences><sequence id="go">
        <task actions="x:(pauseEmitter,[spark])"/><task actions="pause"/>
        <task actions="x:(startEmitter,[it|spark])"/><task actions="pause"/>
        <task actions="x:(stopEmitter,[spark])"/></sequence></sequences>)~" +
         layer(R"(<item type="emitter" id="spark">spark</item>)" +
               picture("it", R"~(actions="tap:(playSequence,[],[go])")~")));
    const auto& emitter = dynamic_cast<Emitter&>(*driver.find({.kind = "emitter"}).object);
    // Particles live for 0.2 s and the wait is 0.5 s. A paused emitter still has its particles
    // after that, since their time stands still too, whereas a stopped one lets them die out.
    for (const auto& [emitting, anyParticles] : {std::pair{false, true}, {true, true}, {false, false}}) {
        driver.tap({.item = "it"});
        driver.wait(500ms);
        EXPECT_EQ(emitter.emitting(), emitting);
        EXPECT_EQ(!emitter.particles().empty(), anyParticles);
    }
}

TEST_F(BookScenes, SetAndQueueASkeletonsAnimationsAndHearItsEvents) {
    addResource("book/doll.atlas", "\np.png\nsize: 4,4\nbody\n  xy: 0, 0\n  size: 4, 4\n");
    addResource("book/doll.json", R"({"bones": [{"name": "root"}], "animations": {
        "wave": {"bones": {"root": {"translate": [{}, {"time": 3}]}}},
        "hop": {"bones": {"root": {"translate": [{}, {"time": 0.2}]}}}}})");
    open(">" + layer(R"~(<item type="spineobject" id="doll" skeletonfile="doll.json" atlasfile="doll.atlas"
                               imagespath="" actions="spine:(playFX,[],[a])"/>)~" +
                     picture("it", R"~(actions="tap:(setAnimation,[it|doll],[wave|false]);)~"
                                   R"~(tap:(addAnimation,[doll],[hop|true|0.5])")~")));
    const auto playing = [&] { return driver.find({.kind = "skeleton"}).animation; };
    driver.tap({.item = "it"});
    driver.wait(400ms);
    EXPECT_EQ(playing(), "wave");
    EXPECT_EQ(heard(), "a");
    // The hop is queued with a delay of 0.5 s, counted from the start of the wave, so it takes
    // over between 400 and 600 ms although the wave lasts 3 s.
    driver.wait(200ms);
    EXPECT_EQ(playing(), "hop");
    driver.wait(1s);
    // Empties the list, so that the next 200 ms hold just one round of the hop.
    heard();
    driver.wait(200ms);
    EXPECT_EQ(heard(), "a"); // It loops, and each round ends with an event.
}

TEST_F(BookScenes, HearASkeletonsSoundEventBeforeItsSoundStarts) {
    addSound("resource/common/sound/x.mp3");
    addResource("book/doll.atlas", "\np.png\nsize: 4,4\nbody\n  xy: 0, 0\n  size: 4, 4\n");
    addResource("book/doll.json", R"({"bones": [{"name": "root"}], "events": {"playFX": {}}, "animations": {
        "idle": {"bones": {"root": {"translate": [{}, {"time": 1}]}}, "events": [{"time": 0.1, "name": "playFX", "string": "x"}]}}})");
    open(">" + layer(R"~(<item type="spineobject" id="doll" skeletonfile="doll.json" atlasfile="doll.atlas"
                               imagespath="" actions="spine:(playFX,[],[a])"/>)~"));
    driver.wait(200ms);
    EXPECT_EQ(heard(), "a x");
}

TEST_F(BookScenes, ReportFaultyActionsAndGoOn) {
    // The three targets fail in three ways: `gone` does not exist, `plain` has no transitions, and
    // `it` has one with another id. The sound at the end of the list proves that no failure stops
    // the rest.
    open(">" + layer(picture("plain") +
                     picture("it",
                             R"~(actions="onLoad:(playTransition,[gone|plain|it],[x]);onLoad:(startGame);oops;)~"
                             R"~(onLoad:(gotoPage);onLoad:(stopSequence,[],[s]);onLoad:(playFX,[],[a])")~",
                             R"(<transitions><transition id="y"/></transitions>)")));
    EXPECT_THAT(driver.log().messages,
                IsSupersetOf({"Trying to play a transition of a non existing item\tx", "Item has no transitions\tplain",
                              "Item han no transition with id\tx", "Sequence doesn't exist\ts"}));
    EXPECT_THAT(driver.log().messages, Contains(testing::StartsWith("Syntax Error in Actions: onLoad:")).Times(1));
    EXPECT_EQ(heard(), "a");
}

TEST_F(BookScenes, AreBuiltAfreshWhenATaskEntersThemAgainAndOnlyTheOldVisitsActionsUnderWayFinish) {
    open(R"~(actions="enterScene:(playFX,[],[a])"><sequences><sequence id="go">
        <task actions="x:(gotoScene,[],[one]);x:(playFX,[],[b]);x:(hide,[it])"/>
        <task time="50" actions="x:(playFX,[],[a])"/></sequence></sequences>)~" +
         layer(picture("it", R"~(actions="tap:(playSequence,[],[go]);tap:(playFX,[],[b]);tap:(playFX,[],[b])")~")));
    // The three "b" come from the sequence's first task and the two actions behind it. The task
    // due 50 ms later would add another "a", but it belongs to the old visit and is dropped. The
    // hide strikes the old item, so the new one stays in view.
    driver.tap({.item = "it"});
    EXPECT_EQ(driver.scene(), scene::kBookLoading);
    driver.waitForScene(scene::kBookScene);
    driver.wait(1s);
    EXPECT_EQ(heard(), "a b b b a"); // The first visit's "a", then what was under way, then the new visit's.
    EXPECT_EQ(driver.findAll({.item = "it"}).size(), 1);
}

TEST_F(BookScenes, LayersFollowTheTiltByTheirDepthAndSubtitlesTheirSwitch) {
    app().gConfig.setTextOn(false);
    open(R"(accelerometer="1" padding="40"><layers><layer>)" + picture("still") + R"(</layer><layer deep="2">)" +
         picture("near") + R"(</layer><layer istext="1">)" + picture("words") + "</layer></layers>");
    EXPECT_FALSE(driver.sees({.item = "words"}));

    const Vec2 rest = onScreen({280, 290});
    // A tilt of -0.5 in x gives an offset of 20, and the layer of depth 2 moves by twice that, 40.
    // The layer without a depth keeps its place in every row.
    for (const auto& [tilt, offset] :
         {std::pair<Vec2, Vec2>{{0, 0.25F}, {10, 10}}, {{-0.5F, 0.6F}, {20, 0}}, {{0.9F, -1}, {-20, 20}}}) {
        driver.tilt(tilt.x, tilt.y);
        driver.step();
        EXPECT_EQ(driver.centreOf({.item = "still"}), rest);
        EXPECT_EQ(driver.centreOf({.item = "near"}), rest + offset * 2);
    }
}

} // namespace
} // namespace pimbella
