/*
 * Runs one of two endless animations, each a chain of tweens in which the end of one starts the
 * next. Rotation turns the whole hint, while tipping leaves it upright and shifts the corners of
 * the device picture. Starting again cancels the tweens but does not reset the angle or the
 * corners, so the first tween sets out from wherever they are.
 */
#include "core/libs/instructions/accelerometer.hpp"

namespace pimbella {

namespace {

constexpr float kOpacity = 0.8F;
constexpr float kAngle = 30;
constexpr Millis kStepTime = 500ms;

// The offsets of the top-left, bottom-left, bottom-right and top-right corners; the device lies flat between tips.
using Corners = std::array<Vec2, 4>;
// Eight steps of 500 ms make a full round of 4 seconds.
constexpr Corners kTips[] = {
    {{{30, 30}, {}, {}, {-30, 30}}}, {}, {{{-30, 0}, {}, {}, {30, 0}}},     {},
    {{{30, 30}, {30, -30}, {}, {}}}, {}, {{{}, {}, {-30, -30}, {-30, 30}}}, {},
};

} // namespace

AccelerometerHint::AccelerometerHint(Engine& engine, AnimationType type, std::optional<Vec2> at)
    : Hint(engine), type(type), device(addPicture("accelerometericon.png", {226, 168})) {
    moveTo(at.value_or(engine.screen.centre()));
}

void AccelerometerHint::startAnimation() {
    restart(kOpacity);
    if (type == AnimationType::Tipping) return tip(0);
    // The first swing covers 30 degrees from upright; the later ones cover 60, from one side to
    // the other, and so get twice the time.
    tween({.rotation = kAngle, .time = kStepTime, .ease = outQuad, .onComplete = [this] { rockTo(-kAngle); }});
}

void AccelerometerHint::rockTo(float angle) {
    tween(
        {.rotation = angle, .time = 2 * kStepTime, .ease = inOutQuad, .onComplete = [this, angle] { rockTo(-angle); }});
}

void AccelerometerHint::tip(std::size_t step) {
    std::vector<TweenedValue> offsets;
    // Each corner gives two values, x and y, all moved by one tween so that they arrive together.
    for (std::size_t corner = 0; corner < device.cornerOffsets.size(); ++corner) {
        offsets.push_back({&device.cornerOffsets[corner].x, kTips[step][corner].x});
        offsets.push_back({&device.cornerOffsets[corner].y, kTips[step][corner].y});
    }
    device.tween({.values = offsets, .time = kStepTime, .ease = outQuad, .onComplete = [this, step] {
                      tip((step + 1) % std::size(kTips));
                  }});
}

} // namespace pimbella
