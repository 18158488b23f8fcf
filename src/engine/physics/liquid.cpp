/*
 * Steps a fluid along with the physics world and draws each particle as a tinted picture. Gravity
 * and obstacles are asked for anew at each step, so the liquid follows the bodies, while nothing
 * here pushes back on them.
 */
#include "engine/physics/liquid.hpp"

#include "engine/engine.hpp"
#include "engine/render/canvas.hpp"

namespace engine {

namespace {
/// How much whiter a particle on its own is drawn, so that the surface and the spray look like froth.
constexpr float kFroth = 0.5F;
} // namespace

Liquid::Liquid(Engine& engine, const LiquidOptions& options)
    : DisplayObject(engine), fluid(options.fluid), options_(options), texture_(engine.textures.load(options.picture)) {
    touchable = false;
    everyFrame([this, &physics = engine.physics] {
        // The world counts in metres and the fluid in units: 9.8 becomes 294.
        if (!physics.paused()) fluid.step(physics.gravity() * kUnitsPerMetre, physics.obstacles());
    });
}

Box Liquid::localBounds() const {
    return Box::around(fluid.positions()).grown(options_.pictureRadius);
}

Description Liquid::describe() const {
    // Without particles there is no mean colour, so the fill stays unset.
    return {.kind = "liquid",
            .file = options_.picture.name,
            .fill = fluid.size() > 0 ? std::optional(mean(fluid.colors())) : std::nullopt};
}

void Liquid::draw(Canvas& canvas, const DrawState& state) const {
    const Size size{2 * options_.pictureRadius, 2 * options_.pictureRadius};
    Paint paint{.texture = texture_};
    for (std::size_t i = 0; i < fluid.size(); ++i) {
        // The root lifts small values: an exposure of 0.25 already gives a quarter of white, and 1
        // gives half.
        paint.color = lerp(fluid.colors()[i], kWhite, kFroth * std::sqrt(fluid.exposure(i)));
        canvas.rect(state, paint, Box::centred(size, fluid.positions()[i]));
    }
}

} // namespace engine
