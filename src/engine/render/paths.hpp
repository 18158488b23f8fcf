#pragma once

#include "engine/render/canvas.hpp"

namespace engine {

/// Fills a polygon from its triangles (indices into `ring`) and softens its edge over one pixel. `toUv` maps a point
/// to the paint's texture.
void fillRing(Canvas& canvas, const DrawState& state, const Paint& paint, std::span<const Vec2> ring,
              std::span<const std::size_t> triangles, const Transform& toUv);

/// Draws a soft-edged band along points, no two neighbours of which are equal. A texture in the paint is a brush: it
/// is stretched across the band.
void strokePath(Canvas& canvas, const DrawState& state, const Paint& paint, std::span<const Vec2> points, bool closed,
                float width);

} // namespace engine
