/*
 * Moves the particles of a liquid by shifting their positions first and working out their speeds
 * afterwards. Each substep lets them fly, pushes crowded ones apart and squeezed ones out of the
 * obstacles, then takes the velocity from the way covered since `earlier_`, so each push on a
 * position also changes the speed. The pairs are found once a substep, after the flight, and both
 * the pressure and the friction use them. The lists run in parallel, so a particle has to be added
 * to or dropped from all of them together.
 */
#include "engine/physics/fluid.hpp"

#include "engine/time/duration.hpp"

namespace engine {

namespace {

constexpr int kSubsteps = 4;
constexpr float kSubstepSeconds = kStepSeconds / kSubsteps;

// The distance between particles at rest, in radii.
constexpr float kLoosest = 1.5F;
// With a radius of 6, the spacing lies between 4.2 and 9 units.
constexpr float kTightest = 0.7F;

/// Particles feel each other up to twice their spacing, where a honeycomb of them has this density.
constexpr float kRestDensity = 1.6F;
constexpr float kStiffness = 0.07F;
constexpr float kCohesion = 0.02F; ///< The strongest pull between thinly spread particles, as a lack of density.
/// Pressure alone lets particles pair up, so those closer than this also push each other away.
constexpr float kTouching = 0.58F;
constexpr float kHardness = 0.15F;
constexpr float kViscosity = 0.2F;
constexpr float kWallFriction = 0.04F;
// In units a second. It limits the free flight only, not the pushes that follow.
constexpr float kTopSpeed = 330;

struct Face {
    Vec2 point;
    Vec2 outwards;

    // Above 0 outside the face, below 0 on the inner side.
    float distanceTo(Vec2 p) const { return dot(p - point, outwards); }
};

// Relies on clockwise corners with y pointing down: a top edge running right, (1, 0), gives the
// outward direction (0, -1), which is up. Successive corners must differ, since the edge's length
// is a divisor.
std::vector<Face> facesOf(std::span<const Vec2> corners, Vec2 offset, float margin) {
    std::vector<Face> faces;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 edge = corners[(i + 1) % corners.size()] - corners[i];
        const Vec2 outwards = Vec2{edge.y, -edge.x} / edge.length();
        faces.push_back({corners[i] + offset + outwards * margin, outwards});
    }
    return faces;
}

} // namespace

void Fluid::add(Vec2 position, Vec2 velocity, Color color) {
    positions_.push_back(position);
    velocities_.push_back(velocity);
    colors_.push_back(color);
    // Counts as surrounded, with an exposure of 0, until the first step measures it.
    densities_.push_back(kRestDensity);
}

float Fluid::exposure(std::size_t particle) const {
    return std::max(0.0F, 1 - densities_[particle] / kRestDensity);
}

float Fluid::spacing() const {
    // Gives each particle a square of the capacity: 10000 shared by 400 makes a spacing of 5.
    const float fitting = std::sqrt(capacity_ / static_cast<float>(size()));
    return std::clamp(fitting, kTightest * options_.radius, kLoosest * options_.radius);
}

void Fluid::step(Vec2 gravity, std::span<const Obstacle> obstacles) {
    dropStrays();
    if (positions_.empty()) return;
    const float reach = 2 * spacing();
    // Counts down to 0, so that the last substep meets the obstacles where they are now.
    for (int left = kSubsteps - 1; left >= 0; --left) {
        fly(gravity);
        const Pairs pairs = grid_.findPairs(positions_, reach);
        spread(pairs, reach);
        // What stands still has the last word: a particle squeezed against a wall slips through the paddle instead.
        for (const bool moving : {true, false}) {
            for (const Obstacle& obstacle : obstacles) {
                if ((obstacle.shift != Vec2{}) == moving) keepOutOf(obstacle, left);
            }
        }
        for (std::size_t i = 0; i < size(); ++i) velocities_[i] = (positions_[i] - earlier_[i]) / kSubstepSeconds;
        // Has to follow the line above, which would overwrite its changes to the velocities.
        rub(pairs);
        if (left == 0) mixColors(pairs);
    }
}

void Fluid::dropStrays() {
    // Backwards, so that an erased entry does not move those still to be checked.
    for (std::size_t i = size(); i-- > 0;) {
        if (options_.region.contains(positions_[i])) continue;
        const auto drop = [i](auto& list) { list.erase(list.begin() + static_cast<std::ptrdiff_t>(i)); };
        drop(positions_);
        drop(velocities_);
        drop(colors_);
        drop(densities_);
    }
}

void Fluid::fly(Vec2 gravity) {
    earlier_ = positions_;
    for (std::size_t i = 0; i < size(); ++i) {
        const Vec2 velocity = velocities_[i] + gravity * kSubstepSeconds;
        // The factor is 1 up to the top speed; at 660 it is a half, which leaves 330. The velocity
        // itself is not stored, as the step derives it anew from the positions.
        positions_[i] += velocity * (kSubstepSeconds * kTopSpeed / std::max(velocity.length(), kTopSpeed));
    }
}

void Fluid::spread(Pairs pairs, float reach) {
    std::ranges::fill(densities_, 0.0F);
    for (const auto& pair : pairs) {
        // In a honeycomb the six nearest have a closeness of 0.5 and add 0.25 each, and the next
        // six add about 0.02 each: 1.6 in all.
        densities_[pair.a] += pair.closeness * pair.closeness;
        densities_[pair.b] += pair.closeness * pair.closeness;
    }
    const auto pressure = [this](std::size_t i) {
        // A lone particle would come to -1.6, but pulls with no more than -0.02; the upper limit
        // keeps a dense clump from bursting.
        return std::clamp(densities_[i] - kRestDensity, -kCohesion, kRestDensity);
    };
    for (const auto& pair : pairs) {
        const float crowding = kStiffness * (pressure(pair.a) + pressure(pair.b)) * pair.closeness;
        const float contact = kHardness * std::max(pair.closeness - kTouching, 0.0F);
        // Each of the two moves by half, in opposite directions, so the pair's centre stays put.
        const Vec2 push = pair.direction * ((crowding + contact) * reach / 2);
        positions_[pair.a] -= push;
        positions_[pair.b] += push;
    }
}

void Fluid::keepOutOf(const Obstacle& obstacle, int substepsLeft) {
    const Vec2 stride = obstacle.shift / kSubsteps;
    const float firmness = stride == Vec2{} ? 1 : options_.stirring;
    const float margin = options_.radius / 2;
    // Sets the obstacle back by the strides still to come: with 3 substeps left, it has covered a
    // quarter of its shift.
    const std::vector<Face> faces = facesOf(obstacle.corners, stride * static_cast<float>(-substepsLeft), margin);
    const Box near = Box::around(obstacle.corners).grown(2 * margin + obstacle.shift.length());
    for (std::size_t i = 0; i < size(); ++i) {
        Vec2& position = positions_[i];
        if (!near.contains(position)) continue;
        // The shape is convex, so being outside one face is enough to be outside it all.
        if (std::ranges::any_of(faces, [&](const Face& face) { return face.distanceTo(position) >= 0; })) continue;
        // Out by the face that it came in through, which need not be the nearest one.
        const Vec2 came = earlier_[i] + stride;
        // The face that the particle was farthest outside of before this substep, with the
        // obstacle's own stride taken out.
        const Face& entry = *std::ranges::max_element(faces, {}, [&](const Face& f) { return f.distanceTo(came); });
        const Vec2 along{-entry.outwards.y, entry.outwards.x};
        const Vec2 friction = along * (kWallFriction * dot(position - came, along));
        // The distance is negative in here, so subtracting it moves the particle outwards, right
        // onto the face at a firmness of 1.
        position -= (entry.outwards * entry.distanceTo(position) + friction) * firmness;
    }
}

void Fluid::rub(Pairs pairs) {
    for (const auto& pair : pairs) {
        // At a closeness of 1, a difference of 10 shrinks to 6, as each side gives 2. The sum of
        // the velocities stays the same.
        const Vec2 drag = (velocities_[pair.b] - velocities_[pair.a]) * (kViscosity * pair.closeness);
        velocities_[pair.a] += drag;
        velocities_[pair.b] -= drag;
    }
}

void Fluid::mixColors(Pairs pairs) {
    for (const auto& pair : pairs) {
        // Kept because the next line overwrites it, and both must mix with the colours from
        // before.
        const Color first = colors_[pair.a];
        colors_[pair.a] = lerp(first, colors_[pair.b], options_.colorMixing);
        colors_[pair.b] = lerp(colors_[pair.b], first, options_.colorMixing);
    }
}

} // namespace engine
