#pragma once

#include "engine/render/drawlist.hpp"

#include <array>

namespace engine {

/// What an object inherits from its ancestors while the tree is drawn.
struct DrawState {
    Transform transform; ///< From the object's own coordinates to pixels.
    float alpha = 1;
    Blend blend = Blend::Normal;
    Box clip;                         ///< In pixels.
    const TextureRef* mask = nullptr; ///< With the map from pixels to its texture coordinates:
    Transform toMask;
};

/// A corner of a triangle, in the drawn object's own coordinates.
struct Corner {
    Vec2 position;
    Vec2 uv;
    float coverage = 1;
};

/// Whether a picture of this many texels, drawn on this many pixels, is drawn small enough to need mipmaps.
bool drawnShrunk(Size texels, Size pixels);

/// Whether things that cover each other must stay in their order.
enum class Overlaps { Ignore, Keep };

/// Records quads and triangles into a draw list, leaving out what cannot be seen and joining what can be drawn in
/// one call.
class Canvas {
public:
    Canvas(int width, int height, Color background, float pixelsPerUnit);

    /// A state that draws on the whole canvas through `transform`.
    DrawState begin(const Transform& transform) const;

    /// Draws the part `uv` of the paint's texture on `area`.
    void rect(const DrawState& state, const Paint& paint, const Box& area, const Box& uv = {0, 0, 1, 1});

    /// The corners go round the quad.
    void quad(const DrawState& state, const Paint& paint, const std::array<Corner, 4>& corners);

    /// Three corners a triangle.
    void triangles(const DrawState& state, const Paint& paint, std::span<const Corner> corners);

    /// Until `endReordering`, what is drawn may change order so that things with the same paint share a batch.
    std::size_t beginReordering();
    void endReordering(std::size_t firstBatch, Overlaps overlaps);

    /// An empty canvas like this one, for something that must be drawn apart first.
    Canvas blankLayer() const { return {list_.width, list_.height, kClear, pixelsPerUnit_}; }

    /// Pixels to one content unit.
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    DrawList finish() { return std::move(list_); }

private:
    void append(const DrawState& state, const Paint& paint, std::span<const Corner> corners);
    Batch& batchFor(const DrawState& state, const Paint& paint);

    DrawList list_;
    float pixelsPerUnit_;
    std::size_t sealed_ = 0; ///< Batches before this one take no more triangles.
};

} // namespace engine
