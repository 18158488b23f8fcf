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

/// A rectangle of whole pixels, rows counted from the top: from `left` and `top`, up to but not including `right`
/// and `bottom`.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    /// The pixels whose centres may lie in the box.
    static PixelRect around(const Box& box) {
        if (box.empty()) return {};
        return {side(std::floor(box.xMin)), side(std::floor(box.yMin)), side(std::ceil(box.xMax)),
                side(std::ceil(box.yMax))};
    }

    /// The box with its sides rounded to the nearest pixel, as a scissor takes it.
    static PixelRect rounded(const Box& box) {
        if (box.empty()) return {};
        return {side(std::round(box.xMin)), side(std::round(box.yMin)), side(std::round(box.xMax)),
                side(std::round(box.yMax))};
    }

    bool empty() const { return right <= left || bottom <= top; }
    std::int64_t area() const { return empty() ? 0 : std::int64_t{right - left} * (bottom - top); }
    bool overlaps(const PixelRect& other) const { return !intersection(other).empty(); }

    PixelRect intersection(const PixelRect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    /// The smallest rectangle that holds both.
    PixelRect united(const PixelRect& other) const {
        if (empty()) return other;
        if (other.empty()) return *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    bool operator==(const PixelRect&) const = default;

private:
    /// Far beyond any picture, but clear of the limits of an int.
    static int side(float position) {
        constexpr float kFar = 1 << 24;
        return std::isnan(position) ? 0 : static_cast<int>(std::clamp(position, -kFar, kFar));
    }
};

/// A run of triangles that the GPU can draw in one call.
struct Batch {
    Paint paint; ///< Its colour is in the vertices.
    Blend blend = Blend::Normal;
    TextureRef mask;
    Box clip;
    bool shrunk = false;      ///< The texture is drawn small enough to need mipmaps.
    bool translucent = false; ///< Something in it lets the background through.
    Box extent;               ///< Of its vertices, in pixels.
    std::size_t first = 0;
    std::size_t count = 0;
};

/// The vertices of one thing drawn, such as a picture, a shape or a line of text: what is compared from frame to frame
/// to find what changed.
struct Piece {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

/// A whole picture as plain data: what the display tree produces and the renderer consumes.
struct DrawList {
    int width = 0;
    int height = 0;
    Color background = kClear;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    std::vector<Piece> pieces; ///< In the order of the vertices, which they cover.

    PixelRect whole() const { return {0, 0, width, height}; }
};

} // namespace engine
