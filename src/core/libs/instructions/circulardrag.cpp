/*
 * Moves a finger along an arc by turning the whole group around its centre, where the finger sits
 * off-centre at the given radius. moveOut() and moveBack() start each other in an endless loop.
 */
#include "core/libs/instructions/circulardrag.hpp"

namespace pimbella {

CircularDragHint::CircularDragHint(Engine& engine, const CircularDragParams& params)
    : Hint(engine), params(params), finger(addFinger()) {
    moveTo(params.center.value_or(engine.screen.centre()));
    addCircle(20).visible = false;
    finger.moveTo(Vec2::polar(params.radius, params.angle));
}

void CircularDragHint::startAnimation() {
    restart(0);
    // An interrupted run can leave both angles anywhere, and the arc must start from zero.
    rotation = finger.rotation = 0;
    moveOut();
}

void CircularDragHint::moveOut() {
    fadeTo(1);
    turnTo(params.maxangle, inOutQuad, [this] { moveBack(); });
}

void CircularDragHint::moveBack() {
    fadeTo(0);
    turnTo(0, linear, [this] { moveOut(); });
}

void CircularDragHint::turnTo(float angle, Easing ease, std::function<void()> then) {
    tween({.rotation = angle,
           .values = {{&finger.rotation, -angle}},
           .time = params.duration + kPause,
           .delay = kPause,
           .ease = ease,
           .onComplete = std::move(then)});
}

} // namespace pimbella
