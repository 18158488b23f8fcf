#pragma once

#include "engine/base/geometry.hpp"
#include "engine/render/paint.hpp"
#include "engine/storage/fileref.hpp"
#include "engine/storage/jsonfwd.hpp"

#include <optional>

namespace engine {

/// Each particle draws its own from `value - variance` to `value + variance`.
template <class T>
struct Varied {
    T value{};
    T variance{};
};

/// A particle effect. Times are seconds and angles degrees; as on screen, -90 is up and positive gravity pulls down.
struct EmitterConfig {
    enum class Mode {
        Gravity, ///< Particles are thrown and fall.
        Radial,  ///< Particles circle the emitter while their radius changes.
    };

    FileRef texture;
    Blend blend = Blend::Normal;
    Mode mode = Mode::Gravity;
    int maxParticles = 0;          ///< So many are made in one lifespan, and no more live at once.
    std::optional<float> duration; ///< Nothing: without end.
    bool absolutePosition = false; ///< Particles stay behind also when the emitter's ancestors move.

    Varied<float> lifespan;
    Varied<float> angle;
    Varied<float> startSize, finishSize;
    Varied<float> startRotation, finishRotation;
    Varied<Color> startColor{kWhite, kClear}, finishColor{kWhite, kClear};

    // Gravity mode.
    Vec2 sourceVariance;
    Vec2 gravity;
    Varied<float> speed;
    Varied<float> radialAcceleration, tangentialAcceleration;

    // Radial mode.
    Varied<float> startRadius, finishRadius;
    Varied<float> rotatePerSecond;
};

inline constexpr int kMostParticles = 2000;

/// Reads the Particle Designer JSON form. A field that is absent or of the wrong type gets a neutral value.
EmitterConfig parseEmitterConfig(const Json& json);

} // namespace engine
