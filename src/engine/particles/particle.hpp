#pragma once

#include "engine/base/random.hpp"
#include "engine/particles/emitterconfig.hpp"

namespace engine {

/// One speck of an effect, with the values it drew at birth.
class Particle {
public:
    Particle(const EmitterConfig& config, Random& random, Vec2 origin);

    void advance(const EmitterConfig& config, float seconds);
    bool alive() const { return age_ < lifespan_; }

    Vec2 origin() const { return origin_; } ///< Where its emitter stood at its birth.
    Vec2 offset() const { return offset_; } ///< How far it has come from there.
    float size() const { return std::max(now(size_), 0.0F); }
    float rotation() const { return now(rotation_); }
    Color color() const { return lerp(color_.start, color_.finish, age_ / lifespan_); }

private:
    template <class T>
    struct Change {
        T start;
        T finish;
    };

    float now(Change<float> change) const { return std::lerp(change.start, change.finish, age_ / lifespan_); }

    Vec2 origin_;
    float age_ = 0;
    float lifespan_;
    float angle_;
    Change<float> size_;
    Change<float> rotation_;
    Change<Color> color_;

    Vec2 offset_;
    Vec2 velocity_;
    float radialAcceleration_;
    float tangentialAcceleration_;

    Change<float> radius_;
    float rotatePerSecond_;
};

} // namespace engine
