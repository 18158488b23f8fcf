/*
 * Moves the whole hint out and back in a loop of tweens, counting the rounds until the limit is
 * reached and the hint hides itself.
 */
#include "core/libs/instructions/drag.hpp"

namespace pimbella {

namespace {

Vec2 fillIn(PartialPoint& point, Vec2 fallback) {
    // Written back through the reference, so the caller's parameters end up with both coordinates
    // set.
    point = {point.x.value_or(fallback.x), point.y.value_or(fallback.y)};
    return {*point.x, *point.y};
}

} // namespace

DragHint::DragHint(Engine& engine, DragHintParams& params)
    : Hint(engine), pFrom(fillIn(params.from, engine.screen.centre())), pTo(params.to), pDuration(params.duration),
      pBackVisible(params.backvisible), pIterations(params.iterations) {
    addFinger().anchor = kTopLeft;
    moveTo(pFrom);
}

void DragHint::startAnimation() {
    pCurrentIteration = 0;
    restart(0);
    moveOut();
}

void DragHint::changePositions(std::optional<Vec2> from, std::optional<Vec2> to) {
    pFrom = from.value_or(pFrom);
    pTo = to.value_or(pTo);
}

void DragHint::moveOut() {
    // With a limit of 1, the first call makes the count 1 and goes ahead; the second makes it 2
    // and hides.
    if (++pCurrentIteration > pIterations) return hide();
    // Needed after an interrupted run, which can leave the hint anywhere along the way.
    moveTo(pFrom);
    fadeTo(1);
    glideTo(pTo, [this] { moveBack(); });
}

void DragHint::moveBack() {
    // Otherwise the finger stays in sight as it returns.
    if (!pBackVisible) fadeTo(0);
    glideTo(pFrom, [this] { moveOut(); });
}

void DragHint::glideTo(Vec2 target, std::function<void()> then) {
    tween({.position = target,
           .time = pDuration + kPause,
           .delay = kPause,
           .ease = inOutQuad,
           .onComplete = std::move(then)});
}

} // namespace pimbella
