/*
 * Slides the plate by each tilt reading until it leaves the screen, then plays the break and,
 * after kBrokenTime, tweens a plate back to homeX. pIsAnimating shuts tilt out from the break
 * until that tween completes.
 */
#include "specialgames/happycooking/hub/plate.hpp"

#include "specialgames/happycooking/assets.hpp"

namespace pimbella::cooking {

namespace {
constexpr Size kSize{227, 101};
constexpr Millis kBrokenTime = 2000ms;
} // namespace

Plate::Plate(Engine& engine, Vec2 home) : Image(engine, imagePath("kitchen/plate.png"), kSize), homeX(home.x) {
    moveTo(home);
}

void Plate::onAccelerometer(float tilt) {
    if (!pIsAnimating && sliding.slidesOff(*this, tilt)) brokePlateAnimation();
}

void Plate::brokePlateAnimation() {
    pIsAnimating = true;
    playSound(engine(), "platebroken");
    restoreTimer.restart(kBrokenTime, [this] {
        playSound(engine(), "slash1");
        restorePlate();
    });
}

void Plate::restorePlate() {
    halt();
    // Clears the speed too, or the plate would return with its old momentum.
    sliding = {};
    tween({.x = homeX, .time = 600ms, .ease = outQuad, .onComplete = [this] { pIsAnimating = false; }});
}

void Plate::halt() {
    cancelTweens();
    restoreTimer.cancel();
}

} // namespace pimbella::cooking
