#pragma once

#include "engine/base/transform.hpp"
#include "engine/render/paint.hpp"
#include "engine/render/texture.hpp"

namespace engine {

struct Vertex {
    Vec2 position; ///< In pixels of the target.
    Vec2 uv;
    Vec2 maskUv;
    Pixel color; ///< Premultiplied.
};

/// A run of triangles that the GPU can draw in one call.
struct Batch {
    Paint paint; ///< Its colour is in the vertices.
    Blend blend = Blend::Normal;
    TextureRef mask;
    Box clip;
    bool shrunk = false;      ///< The texture is drawn small enough to need mipmaps.
    bool translucent = false; ///< Something in it lets the background through.
    std::size_t first = 0;
    std::size_t count = 0;
};

/// A whole picture as plain data: what the display tree produces and the renderer consumes.
struct DrawList {
    int width = 0;
    int height = 0;
    Color background = kClear;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

} // namespace engine
