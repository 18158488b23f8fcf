#include "engine/time/easing.hpp"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kTurn = 2 * std::numbers::pi_v<float>;
}

float linear(float t) {
    return t;
}

float inQuad(float t) {
    return t * t;
}

float inQuint(float t) {
    return t * t * t * t * t;
}

float inBack(float t) {
    constexpr float kOvershoot = 1.70158F; // swings back by a tenth of the way
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float inElastic(float t) {
    constexpr float kPeriod = 0.3F;
    if (t <= 0) return 0;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * kTurn / kPeriod);
}

float outBounce(float t) {
    // One fall and three bounces, each a parabola a quarter as high as the one before.
    const float u = t * 2.75F;
    const auto arc = [u](float top, float height) { return 1 - height + (u - top) * (u - top); };
    if (u < 1) return u * u;
    if (u < 2) return arc(1.5F, 1.0F / 4);
    if (u < 2.5F) return arc(2.25F, 1.0F / 16);
    return arc(2.625F, 1.0F / 64);
}

float thereAndBack(float t) {
    return (1 - std::cos(t * kTurn)) / 2;
}

} // namespace engine
