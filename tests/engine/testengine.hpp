/*
 * Shared ground for tests that need a whole engine: a fixture that owns a sandbox and an engine on
 * it, helpers that feed it pictures, touches and time, and matchers for what comes out. Touches go
 * straight to the input without running a step, so a test decides when frames pass, with wait or
 * engine.step. Screen colours are read from a fresh screenshot and compared with LooksLike.
 */
#pragma once

#include "engine/engine.hpp"
#include "engine/storage/sandbox.hpp"

#include <gmock/gmock.h>

namespace engine {

// GoogleTest finds PrintTo by the argument's namespace and uses it in failure messages. The unary
// plus makes each channel print as a number and not as a character.
inline void PrintTo(const Pixel& p, std::ostream* out) {
    *out << '(' << +p.r << ", " << +p.g << ", " << +p.b << ", " << +p.a << ')';
}

inline void PrintTo(const Vec2& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ')';
}

// Allows each channel to be off by up to 3: where 255 is expected, 252 matches and 251 does not.
MATCHER_P(LooksLike, expected, "") {
    const auto close = [](int a, int b) { return std::abs(a - b) <= 3; };
    return close(arg.r, expected.r) && close(arg.g, expected.g) && close(arg.b, expected.b) && close(arg.a, expected.a);
}

MATCHER_P(IsAt, expected, "") {
    return distance(arg, expected) < 0.01F;
}

inline constexpr Pixel kRedPixel{255, 0, 0, 255}, kGreenPixel{0, 255, 0, 255}, kBluePixel{0, 0, 255, 255};
inline constexpr Pixel kWhitePixel{255, 255, 255, 255}, kBlackPixel{0, 0, 0, 255};

/// A real engine off screen, 200 x 100 units at one pixel a unit, on an empty resource directory.
struct TestEngine : testing::Test {
    TestEngine() {
        // The engine has its own log, apart from the sandbox's, so files it misses are found in
        // this fixture's list and not in sandbox.missing.
        engine.log.setPrinting(false);
        engine.log.onMissing.connect(scope, [this](std::string_view file) { missing.emplace_back(file); });
    }

    void addPicture(const std::string& name, const Bitmap& bitmap) const {
        sandbox.addResource(name, *encodePng(bitmap));
    }

    /// A picture whose left and right halves have these colours.
    void addHalves(const std::string& name, Pixel left, Pixel right, int side = 40) const {
        // The whole picture starts in the right colour and each row's first half is painted over:
        // with side 40, columns 0 to 19 are left and 20 to 39 right.
        Bitmap bitmap(side, side, right);
        for (int y = 0; y < side; ++y) std::fill_n(&bitmap.at(0, y), side / 2, left);
        addPicture(name, bitmap);
    }

    // Runs whole steps until the clock has reached the end, so a time between two steps is rounded
    // up and zero runs none.
    void wait(Millis time) {
        for (const Duration end = engine.clock.now() + time; engine.clock.now() < end;) engine.step();
    }

    void down(Vec2 at, int id = 1) { engine.input.touch({Phase::Began, at, id}); }
    void move(Vec2 to, int id = 1) { engine.input.touch({Phase::Moved, to, id}); }
    void up(Vec2 at, int id = 1) { engine.input.touch({Phase::Ended, at, id}); }

    void tap(Vec2 at) {
        down(at);
        // The step lets the engine see the finger down for a frame; none follows the release, so a
        // test that needs one must run it.
        engine.step();
        up(at);
    }

    Pixel pixelAt(int x, int y) { return engine.screen.screenshot().at(x, y); }

    // Members are built in this order and destroyed in reverse: the engine needs the sandbox's
    // directories, and stage and scope refer into the engine.
    Sandbox sandbox;
    Engine engine{
        {.window = {200, 100}, .content = {200, 100}, .resources = sandbox.resources, .documents = sandbox.documents}};
    Group& stage = engine.stage;
    Scope scope{engine.clock};
    std::vector<std::string> missing;
};

} // namespace engine
