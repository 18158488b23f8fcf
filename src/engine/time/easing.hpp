#pragma once

namespace engine {

/// Maps the share of a tween's time that has passed to the share of its way, both from 0 to 1.
using Easing = float (*)(float);

float linear(float t);
float inQuad(float t);
float inQuint(float t);
float inBack(float t);
float inElastic(float t);
float outBounce(float t);

/// Reaches the target half way through and returns to the start, softly at both ends.
float thereAndBack(float t);

/// The same curve run backwards: an ease-in becomes an ease-out, and the other way round.
template <Easing Curve>
float mirrored(float t) {
    return 1 - Curve(1 - t);
}

/// One curve for the first half of the way and another for the second.
template <Easing First, Easing Second>
float joined(float t) {
    return t < 0.5F ? First(2 * t) / 2 : 0.5F + Second(2 * t - 1) / 2;
}

inline constexpr Easing outQuad = mirrored<inQuad>;
inline constexpr Easing inOutQuad = joined<inQuad, outQuad>;
inline constexpr Easing outInQuad = joined<outQuad, inQuad>;
inline constexpr Easing outBack = mirrored<inBack>;
inline constexpr Easing inOutBack = joined<inBack, outBack>;
inline constexpr Easing outInBack = joined<outBack, inBack>;
inline constexpr Easing outElastic = mirrored<inElastic>;
inline constexpr Easing inOutElastic = joined<inElastic, outElastic>;
inline constexpr Easing outInElastic = joined<outElastic, inElastic>;
inline constexpr Easing inBounce = mirrored<outBounce>;
inline constexpr Easing inOutBounce = joined<inBounce, outBounce>;
inline constexpr Easing outInBounce = joined<outBounce, inBounce>;

} // namespace engine
