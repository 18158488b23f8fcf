/*
 * Gives a particle its random values at birth and moves it step by step. The constructor draws
 * everything for both modes, so the mode does not change how many random numbers are used.
 * `advance` then either places the particle on a circle by its age or integrates its velocity.
 */
#include "engine/particles/particle.hpp"

namespace engine {

namespace {

float draw(Random& random, Varied<float> range) {
    // A value of 10 with variance 3 gives 7 to 13. A variance above the value can give negative
    // results, even for a lifespan.
    return range.value + range.variance * random.real(-1, 1);
}

Color draw(Random& random, const Varied<Color>& range) {
    const auto channel = [&](float Color::*which) {
        return std::clamp(draw(random, Varied<float>{range.value.*which, range.variance.*which}), 0.0F, 1.0F);
    };
    return {channel(&Color::r), channel(&Color::g), channel(&Color::b), channel(&Color::a)};
}

} // namespace

// Members are initialised in the order of their declaration, which fixes the order of the draws;
// `angle_` must come before `velocity_`, which uses it.
Particle::Particle(const EmitterConfig& config, Random& random, Vec2 origin)
    : origin_(origin), lifespan_(draw(random, config.lifespan)),
      angle_(draw(random, config.angle)), size_{draw(random, config.startSize), draw(random, config.finishSize)},
      rotation_{draw(random, config.startRotation), draw(random, config.finishRotation)},
      color_{draw(random, config.startColor), draw(random, config.finishColor)},
      offset_{config.sourceVariance.x * random.real(-1, 1), config.sourceVariance.y * random.real(-1, 1)},
      velocity_(Vec2::polar(draw(random, config.speed), angle_)),
      radialAcceleration_(draw(random, config.radialAcceleration)),
      tangentialAcceleration_(draw(random, config.tangentialAcceleration)), radius_{draw(random, config.startRadius),
                                                                                    draw(random, config.finishRadius)},
      rotatePerSecond_(draw(random, config.rotatePerSecond)) {}

void Particle::advance(const EmitterConfig& config, float seconds) {
    age_ += seconds;
    // Past this point the lifespan is above the age, so `now` neither divides by zero nor runs
    // beyond the finish.
    if (!alive()) return;
    if (config.mode == EmitterConfig::Mode::Radial) {
        // Follows from the age alone: a radius going from 100 to 0 over 2 s is 75 after 0.5 s.
        offset_ = Vec2::polar(now(radius_), angle_ + rotatePerSecond_ * age_);
        return;
    }
    const float away = offset_.length();
    // At the origin itself there is no outward direction, so only gravity acts.
    const Vec2 outwards = away > 0 ? offset_ / away : Vec2{};
    const Vec2 acceleration =
        config.gravity + outwards * radialAcceleration_ + Vec2{-outwards.y, outwards.x} * tangentialAcceleration_;
    // Uses the velocity from before this step, so it must precede the next line. From rest, 900
    // over 1/30 s moves 0.5 and leaves a speed of 30.
    offset_ += (velocity_ + acceleration * (seconds / 2)) * seconds;
    velocity_ += acceleration * seconds;
}

} // namespace engine
