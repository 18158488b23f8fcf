#pragma once

#include "engine/base/color.hpp"
#include "engine/physics/neighbourgrid.hpp"
#include "engine/physics/obstacle.hpp"

namespace engine {

struct FluidOptions {
    float radius = 6;          ///< Of a particle. They rest overlapping a little.
    float colorMixing = 0.01F; ///< The share of their difference in colour that two neighbours trade in a step.
    float stirring = 1; ///< How firmly a moving obstacle pushes. Far below 1, it lets liquid through like a whisk.
    Box region;         ///< A particle that leaves it is gone.
};

/// A viscous liquid as plain numbers, in units and seconds. In each of a step's substeps the particles move freely,
/// are pushed apart where they are crowded and out of the obstacles, and take their speed from how far they got.
class Fluid {
public:
    explicit Fluid(const FluidOptions& options) : options_(options) {}

    void add(Vec2 position, Vec2 velocity, Color color);
    /// Packs the particles closer, up to a point, once they would cover more than this area.
    void setCapacity(float area) { capacity_ = area; }

    void step(Vec2 gravity, std::span<const Obstacle> obstacles);

    std::size_t size() const { return positions_.size(); }
    std::span<const Vec2> positions() const { return positions_; }
    std::span<const Color> colors() const { return colors_; }
    /// From 1 for a particle on its own to 0 for one that has neighbours all round.
    float exposure(std::size_t particle) const;

private:
    using Pairs = std::span<const NeighbourGrid::Pair>;

    float spacing() const;
    void dropStrays();
    void fly(Vec2 gravity);
    void spread(Pairs pairs, float reach);
    void keepOutOf(const Obstacle& obstacle, int substepsLeft);
    void rub(Pairs pairs);
    void mixColors(Pairs pairs);

    FluidOptions options_;
    float capacity_ = std::numeric_limits<float>::max();
    NeighbourGrid grid_;

    // One entry a particle.
    std::vector<Vec2> positions_;
    std::vector<Vec2> velocities_;
    std::vector<Color> colors_;
    std::vector<float> densities_;
    std::vector<Vec2> earlier_; ///< The positions before this substep.
};

} // namespace engine
