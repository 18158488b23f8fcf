#pragma once

#include "engine/display/displayobject.hpp"
#include "engine/particles/particle.hpp"

namespace engine {

/// Sends out particles from its position, from the moment it is made. Those that have left stay behind when it moves.
/// It has no bounds and takes no input.
class Emitter : public DisplayObject {
public:
    Emitter(Engine& engine, EmitterConfig config);

    const EmitterConfig& config() const { return config_; }

    /// Goes on after a pause; otherwise emits for the whole duration from now.
    void start();

    /// Makes no more particles; the live ones play out.
    void stop() { emitting_ = paused_ = false; }

    /// Freezes everything until `start` or `stop`.
    void pause() { paused_ = true; }

    /// Removes the emitter once it has stopped and its last particle is gone.
    Emitter& removeWhenDone();

    bool emitting() const { return emitting_ && !paused_; }
    const std::vector<Particle>& particles() const { return particles_; }

    Box localBounds() const override { return {}; }
    Description describe() const override;

protected:
    void draw(Canvas& canvas, const DrawState& state) const override;
    bool usesAnchor() const override { return false; }

private:
    void advance();
    void emit();
    Transform toOrigins() const { return config_.absolutePosition ? toContent() : toParent(); }

    EmitterConfig config_;
    std::shared_ptr<Texture> texture_;
    Random random_; ///< Its own, so that an effect never changes how a game turns out.
    std::vector<Particle> particles_;
    bool emitting_ = true;
    bool paused_ = false;
    float elapsed_ = 0;
    float untilNext_ = 0;            ///< Seconds to the next birth.
    std::optional<Vec2> lastOrigin_; ///< A moving emitter spreads a step's births along its way.
    bool removeWhenDone_ = false;
};

} // namespace engine
