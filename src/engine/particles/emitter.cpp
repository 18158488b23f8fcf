/*
 * Runs a particle effect in fixed steps and draws each particle as a scaled, tinted square. Every
 * frame `advance` first moves and clears the old particles, then `emit` adds new ones, and finally
 * the emitter may remove itself. Particles keep their birth origin in the parent's or the
 * content's coordinates, which `draw` maps back into the emitter's own.
 */
#include "engine/particles/emitter.hpp"

#include "engine/engine.hpp"
#include "engine/render/canvas.hpp"

#include <utility>

namespace engine {

// The texture is loaded through `config_`, since the parameter has been moved from; `config_` must
// stay declared before `texture_`.
Emitter::Emitter(Engine& engine, EmitterConfig config)
    : DisplayObject(engine), config_(std::move(config)), texture_(engine.textures.load(config_.texture)),
      random_(engine.random.next()) {
    blend = config_.blend;
    everyFrame([this] { advance(); });
}

void Emitter::start() {
    const bool resumes = paused_ && emitting_;
    if (!resumes) elapsed_ = 0;
    // After a stop or pause the emitter may have been moved, and births must not be spread over
    // that way.
    if (!emitting()) lastOrigin_.reset();
    emitting_ = true;
    paused_ = false;
}

Emitter& Emitter::removeWhenDone() {
    removeWhenDone_ = true;
    return *this;
}

Description Emitter::describe() const {
    return {.kind = "emitter", .file = config_.texture.name, .fill = config_.startColor.value};
}

void Emitter::advance() {
    if (paused_) return;
    // Must come before `emit`, which already moves newborns for their share of this step.
    for (Particle& particle : particles_) particle.advance(config_, kStepSeconds);
    std::erase_if(particles_, [](const Particle& particle) { return !particle.alive(); });
    if (emitting()) emit();
    if (removeWhenDone_ && !emitting() && particles_.empty()) remove();
}

void Emitter::emit() {
    const Vec2 origin = toOrigins().apply(Vec2{});
    const Vec2 lastOrigin = std::exchange(lastOrigin_, origin).value_or(origin);
    // Only the part of the step within the duration takes births. This is worked out before
    // `elapsed_` moves on.
    const float open = config_.duration ? std::min(*config_.duration - elapsed_, kStepSeconds) : kStepSeconds;
    elapsed_ += kStepSeconds;
    if (config_.duration && elapsed_ >= *config_.duration) stop();
    // Also keeps the interval below from dividing by zero; the duration has been counted by now.
    if (config_.maxParticles <= 0) return;

    // Births fall between steps, so that a fast jet is a stream and not a row of clumps.
    const float interval = std::max(config_.lifespan.value, kStepSeconds) / static_cast<float>(config_.maxParticles);
    // With a lifespan of 1 s, 60 particles and steps of 1/30 s, births fall at 0 and 1/60 s into
    // the step.
    for (; untilNext_ < open && std::ssize(particles_) < config_.maxParticles; untilNext_ += interval) {
        Particle particle(config_, random_, lerp(lastOrigin, origin, untilNext_ / kStepSeconds));
        particle.advance(config_, kStepSeconds - untilNext_);
        if (particle.alive()) particles_.push_back(particle);
    }
    // Carries the remaining wait into the next step. The floor of 0 stops births missed while full
    // from piling up.
    untilNext_ = std::max(untilNext_ - kStepSeconds, 0.0F);
}

void Emitter::draw(Canvas& canvas, const DrawState& state) const {
    const auto fromOrigins = toOrigins().inverse();
    if (!texture_ || !fromOrigins) return;
    Paint paint{.texture = texture_};
    DrawState speck = state;
    for (const Particle& particle : particles_) {
        // The offset is added after the mapping, so it turns and scales with the emitter while the
        // origin stays put.
        const Vec2 position = fromOrigins->apply(particle.origin()) + particle.offset();
        speck.transform =
            state.transform * Transform::placed(position, particle.rotation(), {particle.size(), particle.size()});
        paint.color = particle.color();
        canvas.rect(speck, paint, Box::centred({1, 1}));
    }
}

} // namespace engine
