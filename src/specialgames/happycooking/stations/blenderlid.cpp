/*
 * A draggable picture that is loose, on the jar or tipped open beside it, with two flags saying
 * which. Dropping it decides whether it is on the jar; opening, closing and rattling do nothing
 * unless it is. Tweens and the rattle both write its position, so the rattle keeps out while the
 * lid is landing or open.
 */
#include "specialgames/happycooking/stations/blenderlid.hpp"

#include "specialgames/happycooking/assets.hpp"
#include "specialgames/happycooking/dice.hpp"
#include "specialgames/happycooking/draggable.hpp"

namespace pimbella::cooking {

namespace {

// From the centre of the screen.
constexpr Vec2 kOnCounter{400, 250};
constexpr Vec2 kOnJar{-30, -160};

constexpr Size kSize{325, 129};
constexpr Vec2 kTippedBy{130, -100};
constexpr float kTippedAngle = 80;
constexpr float kSnapsWithin = 300;
constexpr Millis kMoveTime = 200ms;

} // namespace

BlenderLid::BlenderLid(Engine& engine)
    : Image(engine, imagePath("mixer/mixertop.png"), kSize), onJar(engine.screen.centre() + kOnJar),
      counterY(engine.screen.centre().y + kOnCounter.y) {
    moveTo(engine.screen.centre() + kOnCounter);
    makeDraggable(*this, {.onGrab = [this](Vec2) { pickUp(); }, .onDrop = [this] { drop(); }});
}

void BlenderLid::openTop() {
    if (!pPlaced) return;
    pOpened = true;
    cancelTweens().tween({.position = onJar + kTippedBy, .rotation = kTippedAngle, .time = kMoveTime});
}

void BlenderLid::closeTop() {
    if (!pPlaced) return;
    // The flag falls only once the lid is back on the jar, so rattle() cannot disturb the
    // movement.
    cancelTweens().tween(
        {.position = onJar, .rotation = 0, .time = kMoveTime, .onComplete = [this] { pOpened = false; }});
}

void BlenderLid::rattle(bool running) {
    if (!pPlaced || pOpened || landing.active()) return;
    const Dice dice{engine().random};
    rotation = running ? dice(-9, 10) : 0;
    y = running ? onJar.y - dice(1, 42) : onJar.y;
}

void BlenderLid::pickUp() {
    pPlaced = pOpened = false;
    toFront().cancelTweens().rotation = 0;
}

void BlenderLid::drop() {
    // Only the sideways distance counts: a lid let go 299 to either side still lands on the jar,
    // from any height.
    pPlaced = std::abs(x - onJar.x) < kSnapsWithin;
    landing = pPlaced ? tween({.position = onJar, .time = kMoveTime, .ease = outQuad})
                      : tween({.y = counterY, .time = 1000ms, .ease = outBounce});
}

} // namespace pimbella::cooking
