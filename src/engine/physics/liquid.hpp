#pragma once

#include "engine/display/displayobject.hpp"
#include "engine/physics/fluid.hpp"

namespace engine {

struct LiquidOptions {
    FluidOptions fluid;
    FileRef picture; ///< Of one particle, tinted with its colour.
    float pictureRadius = 8;
};

/// Shows a fluid and runs it in the physics world: under its gravity, among its static bodies, and not while it is
/// paused. It takes no input.
class Liquid : public DisplayObject {
public:
    Liquid(Engine& engine, const LiquidOptions& options);

    Fluid fluid;

    Box localBounds() const override;
    Description describe() const override; ///< With the mean colour.

protected:
    void draw(Canvas& canvas, const DrawState& state) const override;
    bool usesAnchor() const override { return false; }

private:
    LiquidOptions options_;
    std::shared_ptr<Texture> texture_;
};

} // namespace engine
