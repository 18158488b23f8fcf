/*
 * Translates a particle effect's JSON into an `EmitterConfig`. Small helpers build key names from
 * a prefix and read a value together with its variance, and `parseEmitterConfig` fills the whole
 * structure in one expression. It also settles the special cases: blend numbers, an endless
 * duration, a missing final size and the limit on particles.
 */
#include "engine/particles/emitterconfig.hpp"

#include "engine/storage/json.hpp"

namespace engine {

namespace {

// The file names its blend function by OpenGL's numbers.
constexpr int kOne = 1, kSourceColor = 768, kOneMinusSourceColor = 769, kDestinationColor = 774;

// The order matters, as the first match wins: a destination of 769 gives Screen whatever the
// source, unless the source is 774. Pairs that match nothing, such as 770 and 771, give Normal.
Blend blendOf(int source, int destination) {
    if (source == kDestinationColor || destination == kSourceColor) return Blend::Multiply;
    if (destination == kOneMinusSourceColor) return Blend::Screen;
    return destination == kOne ? Blend::Add : Blend::Normal;
}

// The prefix "startColor" reads "startColorRed" and so on; the variance reads
// "startColorVarianceRed".
Color colorOf(const Json& json, const std::string& prefix, float fallback) {
    return {numberOf(json, prefix + "Red", fallback), numberOf(json, prefix + "Green", fallback),
            numberOf(json, prefix + "Blue", fallback), numberOf(json, prefix + "Alpha", fallback)};
}

} // namespace

EmitterConfig parseEmitterConfig(const Json& json) {
    const auto number = [&](const std::string& key) { return numberOf(json, key); };
    const auto varied = [&](const std::string& key) { return Varied<float>{number(key), number(key + "Variance")}; };
    const auto color = [&](const std::string& key) {
        // An absent colour is thus opaque white without variance.
        return Varied<Color>{colorOf(json, key, 1), colorOf(json, key + "Variance", 0)};
    };
    // An absent duration counts as negative, which means without end; 0 is kept as a real
    // duration.
    const float duration = numberOf(json, "duration", -1);
    // The particle count is clamped as a float, because converting one too large for an int is
    // undefined. A finishing size that is absent or negative takes the starting size's keys,
    // variance included; each particle still draws the two separately, so they can differ. The
    // acceleration variances are read by hand since their keys are shortened to "Accel". In radial
    // mode particles go from `maxRadius` to `minRadius`.
    return {
        .texture = textOf(json, "textureFileName"),
        .blend = blendOf(integerOf(json, "blendFuncSource"), integerOf(json, "blendFuncDestination")),
        .mode = integerOf(json, "emitterType") == 1 ? EmitterConfig::Mode::Radial : EmitterConfig::Mode::Gravity,
        .maxParticles = static_cast<int>(std::clamp(number("maxParticles"), 0.0F, float{kMostParticles})),
        .duration = duration < 0 ? std::nullopt : std::optional(duration),
        .absolutePosition = flagOf(json, "absolutePosition"),
        .lifespan = varied("particleLifespan"),
        .angle = varied("angle"),
        .startSize = varied("startParticleSize"),
        .finishSize = varied(numberOf(json, "finishParticleSize", -1) < 0 ? "startParticleSize" : "finishParticleSize"),
        .startRotation = varied("rotationStart"),
        .finishRotation = varied("rotationEnd"),
        .startColor = color("startColor"),
        .finishColor = color("finishColor"),
        .sourceVariance = {number("sourcePositionVariancex"), number("sourcePositionVariancey")},
        .gravity = {number("gravityx"), number("gravityy")},
        .speed = varied("speed"),
        .radialAcceleration = {number("radialAcceleration"), number("radialAccelVariance")},
        .tangentialAcceleration = {number("tangentialAcceleration"), number("tangentialAccelVariance")},
        .startRadius = varied("maxRadius"),
        .finishRadius = varied("minRadius"),
        .rotatePerSecond = varied("rotatePerSecond"),
    };
}

} // namespace engine
