/*
 * Runs emitters built from JSON descriptions and checks their particles after a given time, by
 * offset, by count or by pixel. The fixture's add lays a test's changes over a plain base
 * description and puts the emitter at (100, 50) in a shared parent group. Time moves only through
 * wait and step, so the expected numbers follow from rate, age and lifespan.
 */
#include "engine/particles/emitter.hpp"
#include "engine/storage/json.hpp"
#include "engine/testengine.hpp"

namespace engine {
namespace {

struct Emitters : TestEngine {
    Emitters() { addPicture("dot.png", Bitmap(4, 4, kWhitePixel)); }

    /// One still, white particle a second, unless the changes say otherwise.
    Emitter& add(std::string_view changes) {
        Json json = *parseJson(R"({"textureFileName": "dot.png", "maxParticles": 1, "particleLifespan": 1,
                                   "duration": -1, "startParticleSize": 10, "finishParticleSize": 10})");
        // Keys in the changes replace those of the base and the rest stay, so a test names just
        // what it is about.
        json.update(*parseJson(changes));
        Emitter& emitter = parent.add<Emitter>(parseEmitterConfig(json));
        emitter.moveTo({100, 50});
        return emitter;
    }

    Group& parent = stage.addGroup();
};

TEST_F(Emitters, ParticlesFlyAsTheirModeSays) {
    const Emitter& thrown = add(R"({"angle": -90, "speed": 100, "gravityx": 80, "gravityy": 160})");
    const Emitter& circling = add(R"({"emitterType": 1, "maxRadius": 40, "minRadius": 20, "rotatePerSecond": 180})");
    wait(500ms);
    // Half a second at 100 upwards gives -50, and gravity adds half of 160 * 0.25, or 20, which
    // makes -30. Sideways, half of 80 * 0.25 is 10.
    EXPECT_THAT(thrown.particles().at(0).offset(), IsAt(Vec2{10, -30}));
    // Halfway through its life the radius is between 40 and 20, at 30, and half of 180 degrees is
    // a quarter turn.
    EXPECT_THAT(circling.particles().at(0).offset(), IsAt(Vec2{0, 30}));
}

TEST_F(Emitters, ParticlesChangeSizeAndColourAndBlend) {
    // The parent group was added by the fixture, so without toBack this backdrop would cover the
    // particles.
    stage.addRect({200, 100}, {100, 50}, {0, 0, 1}).toBack();
    add(R"({"finishParticleSize": 50, "startColorBlue": 0, "finishColorBlue": 0, "finishColorGreen": 0,
            "blendFuncSource": 770, "blendFuncDestination": 1})");
    wait(500ms);
    // At half its life the particle is 30 wide and ends at x 115. Its green has faded to a half,
    // and the blue comes from the backdrop it is added to.
    EXPECT_THAT(pixelAt(113, 50), LooksLike(Pixel{255, 128, 255, 255}));
    EXPECT_THAT(pixelAt(117, 50), LooksLike(kBluePixel));
}

TEST_F(Emitters, ParticlesStayBehindAMovingEmitterAndIfAbsoluteBehindAMovingParent) {
    Emitter& relative = add(R"({"startColorGreen": 0, "finishColorGreen": 0})");
    add(R"({"absolutePosition": true})");
    // The particles must be born before anything moves. With one particle allowed and still alive,
    // no second one appears at the emitter's new place.
    engine.step();
    relative.x = 20;
    parent.y = 30;
    engine.step();
    EXPECT_THAT(pixelAt(100, 80), LooksLike(Pixel{255, 0, 255, 255}));
    EXPECT_THAT(pixelAt(100, 50), LooksLike(kWhitePixel));
    EXPECT_THAT(pixelAt(20, 80), LooksLike(kBlackPixel));
}

TEST_F(Emitters, PauseFreezesStopPlaysOutAndABurstRemovesItself) {
    Emitter& stream = add(R"({"maxParticles": 45})");
    const Handle<Emitter> burst = add(R"({"maxParticles": 100, "duration": 0.245})").removeWhenDone();
    wait(500ms);
    // The first particle comes at once, the next ones a hundredth of a second apart until 0.245 s,
    // which makes 25. The stream has 23 in the same way, from 45 a second over half a second.
    EXPECT_EQ(burst->particles().size(), 25);
    stream.pause();
    wait(1000ms);
    EXPECT_FALSE(burst);
    EXPECT_EQ(stream.particles().size(), 23);

    stream.stop();
    wait(300ms);
    // Stopping lets the frozen particles age again. The oldest is now about 0.8 s old and still
    // alive, and after the next wait even the youngest is past its one second.
    EXPECT_EQ(stream.particles().size(), 23);
    wait(800ms);
    EXPECT_TRUE(stream.particles().empty());
    stream.start();
    engine.step();
    EXPECT_FALSE(stream.particles().empty());
}

TEST_F(Emitters, AbsurdDescriptionsStayBounded) {
    // 1e12 does not fit into 32 bits, and 3e38 is just below the largest float, so sums made with
    // them can overflow.
    for (const char* changes : {R"({"maxParticles": 1e12})", R"({"maxParticles": 1e12, "particleLifespan": 0})",
                                R"({"maxParticles": -3})", R"({"textureFileName": 7, "speed": 3e38})"}) {
        const Emitter& emitter = add(changes);
        wait(1200ms);
        EXPECT_LE(emitter.particles().size(), kMostParticles) << changes;
    }
    // The emitters are still on the stage, so their particles also have to get through drawing.
    engine.screen.draw();
}

} // namespace
} // namespace engine
