/*
 * Adds particles, juice blots and splat sounds, and flings objects off the screen. Bursts and
 * blots remove themselves when done, while steam and thrown objects are not removed here.
 */
#include "specialgames/happycooking/effects.hpp"

#include "engine/display/image.hpp"
#include "specialgames/happycooking/assets.hpp"
#include "specialgames/happycooking/dice.hpp"

namespace pimbella::cooking {

namespace {
constexpr Millis kBlotRest = 200ms;
constexpr Millis kFallTime = 400ms;
} // namespace

Emitter& addBurst(Group& parent, std::string_view effect, Vec2 at, const EmitterOverrides& overrides) {
    return newEmitter(parent, imagePath(effect) + ".json", at, overrides).removeWhenDone();
}

Emitter& addSteam(Group& parent, Vec2 at) {
    return newEmitter(parent, imagePath("grillsmokeemitter.json"), at);
}

void addJuiceBlot(Group& parent, Color color, Vec2 from, Vec2 to) {
    const Dice dice{parent.engine().random};
    const float size = dice(100, 200);
    Image& blot =
        parent.addImage(imagePath(fmt::format("splash{}.png", dice.random.between(1, 3))), {size, size}, from);
    blot.fill.color = color;
    blot.alpha = dice(40, 70) / 100;
    blot.fill.brightness = -dice(1, 30) / 100;
    blot.setScale(kTiny).tween({.position = to, .scale = 1, .time = dice.time(20, 60)});
    // Starts at 200 ms, after the flight of at most 60 ms has ended, so the two tweens do not set
    // y at the same time.
    blot.tween({.y = to.y + dice(10, 15),
                .alpha = 0,
                .time = dice.time(1000, 1500),
                .delay = kBlotRest,
                .ease = inQuint,
                .onComplete = [&blot] { blot.remove(); }});
}

void playSplat(Engine& engine) {
    playOneOf(engine, "splat", 2);
}

void throwAway(DisplayObject& object) {
    const Dice dice{object.engine().random};
    const Millis rise = dice.time(100, 300); // A unit each millisecond.
    const float side = dice.sign();
    const float below = object.engine().screen.height() + 100;
    // Three tweens make an arc: with a rise of 200 ms the object climbs 200 units, falls for 400
    // ms and drifts sideways through all 600 ms. The climb and the fall both set y, so the fall
    // waits for the climb.
    object.tween({.y = object.y - static_cast<float>(rise.count()), .time = rise, .ease = outQuad});
    object.tween({.y = below, .alpha = 0, .time = kFallTime, .delay = rise, .ease = inQuad});
    object.tween({.x = object.x + side * dice(300, 700), .time = rise + kFallTime});
}

} // namespace pimbella::cooking
