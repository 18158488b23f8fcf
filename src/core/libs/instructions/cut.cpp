/*
 * Loops a finger between two points, drawing a trail on the way out only. The movement is a chain
 * of tweens, but the trail grows in a separate per-frame connection, which has to be cancelled on
 * its own.
 */
#include "core/libs/instructions/cut.hpp"

namespace pimbella {

CutHint::CutHint(Engine& engine, const CutHintParams& params)
    : Hint(engine), from(params.from.value_or(engine.screen.centre())), to(params.to),
      moveTime(params.duration + kPause), finger(addFinger()) {
    finger.anchor = kTopLeft;
    finger.moveTo(from);
}

void CutHint::startAnimation(Millis delay) {
    restart(0);
    for (DisplayObject* child : children()) {
        if (child != &finger) child->remove(); // what is left of an interrupted trail
    }
    finger.moveTo(from);
    moveOut(delay);
}

void CutHint::hide() {
    // The base class cancels tweens only, and the trail would go on growing.
    trailing.cancel();
    Hint::hide();
}

void CutHint::moveOut(Millis delay) {
    trail.clear();
    trailing.cancel();
    trailing = everyFrame([this] {
        trail.extend(*this, finger.position());
        // The trail adds its pieces to this group, and they would otherwise cover the finger.
        finger.toFront();
    });
    fadeTo(1, delay);
    // The extra kPause lets the fade-in finish before the finger sets off.
    finger.tween({.position = to, .time = moveTime, .delay = kPause + delay, .ease = inOutQuad, .onComplete = [this] {
                      moveBack();
                  }});
}

void CutHint::moveBack() {
    trailing.cancel();
    fadeTo(0);
    finger.tween({.position = from, .time = moveTime, .delay = kPause, .onComplete = [this] { moveOut(0ms); }});
}

} // namespace pimbella
