/*
 * Makes a bottle that can be dragged off its shelf and shaken. The drag handler moves it and
 * records the latest vertical step; once a frame watchForShake hands that step to the detector,
 * and a shake reports the property, plays the sound and starts the next emitter. Dropping the
 * bottle clears the step and sends it home.
 */
#include "specialgames/happycooking/bottle.hpp"

#include "core/libs/particledesigner.hpp"
#include "engine/display/image.hpp"
#include "specialgames/happycooking/assets.hpp"
#include "specialgames/happycooking/draggable.hpp"

namespace pimbella::cooking {

namespace {

constexpr Size kPicture{176, 196};
/// The pictures overlap on the shelf; these do not, so that a finger gets the bottle that it is on.
constexpr Size kGrip{114, 196};
constexpr Vec2 kNozzle{0, -kPicture.height / 3};
constexpr float kShelfScale = 0.7F;
// Puts the top edge of the shrunken picture at y 71: half the height is 98 * 0.7 = 68.6, so the
// centre lies at 139.6.
constexpr float kShelfY = 71 + kPicture.height / 2 * kShelfScale;
constexpr float kUpsideDown = -170;
constexpr int kEmitters = 5;

} // namespace

Bottle::Bottle(Engine& engine, Group& shelf, const Condiment& condiment, std::function<void(Property)> onShake)
    : Group(engine), shelf(shelf), condiment(condiment), onShake(std::move(onShake)) {
    for (int i = 0; i < kEmitters; ++i) {
        pEmitters.push_back(
            &newEmitter(*this, imagePath(condiment.emitter), kNozzle, colourOverrides(condiment.color)));
        pEmitters.back()->stop();
    }
    addImage(imagePath(fmt::format("uppershelf/{}.png", condiment.pId)), kPicture).touchable = false;
    addHitArea(kGrip);
    moveTo({condiment.x, kShelfY}).setScale(kShelfScale);

    const auto follow = [this](Vec2 place, Vec2) {
        // Must come before moveTo, which changes y. A step of 5 followed by one of -1 counts as a
        // shake: the direction turns and the jolt is 6, above 2.
        lastStep = place.y - y;
        moveTo(place);
    };
    makeDraggable(*this, {.onGrab = [this](Vec2) { pickUp(); }, .onMove = follow, .onDrop = [this] { putBack(); }});
    everyFrame([this] { watchForShake(); });
}

void Bottle::pickUp() {
    held = true;
    detector = {};
    shelf.parent()->insertKeepingPlace(*this);
    cancelTweens().tween({.scale = 1, .rotation = kUpsideDown, .time = 200ms});
}

void Bottle::putBack() {
    held = false;
    lastStep.reset();
    const Vec2 place{condiment.x, kShelfY};
    // The bottle is still in the shelf's parent here, so the shelf's position is added; onComplete
    // then inserts it in the shelf at the plain place.
    cancelTweens().tween({.position = shelf.position() + place,
                          .scale = kShelfScale,
                          .rotation = 0,
                          .time = 300ms,
                          .ease = outQuad,
                          .onComplete = [this, place] { shelf.insert(moveTo(place)); }});
}

void Bottle::watchForShake() {
    if (!lastStep || !detector.shakenBy(*lastStep)) return;
    onShake(condiment.property);
    playSound(engine(), condiment.sound);
    pEmitters[pIndex]->start();
    pIndex = (pIndex + 1) % pEmitters.size();
}

} // namespace pimbella::cooking
