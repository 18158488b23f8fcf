#pragma once

#include "engine/base/geometry.hpp"
#include "engine/render/bitmap.hpp"

#include <memory>

namespace engine {

struct DrawList;
class GpuTexture;

/// A picture that can be drawn. Making one does not touch the GPU: it is uploaded, or rendered from its draw list,
/// when a frame first needs it, so a run that draws nothing pays for nothing.
class Texture {
public:
    /// Safe on any thread.
    static std::shared_ptr<Texture> fromBitmap(Bitmap bitmap);

    /// As `fromBitmap`, with the smaller copies that drawing it shrunk needs made now, so that uploading it later does
    /// not have to. Safe on any thread.
    static std::shared_ptr<Texture> withMipmaps(Bitmap bitmap);

    /// Keeps only how much each pixel lets through: white all, black or transparent nothing.
    static std::shared_ptr<Texture> maskFrom(const Bitmap& bitmap);

    static std::shared_ptr<Texture> fromDrawList(DrawList list);

    Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    bool opaque() const { return opaque_; }

    /// The part that is not wholly transparent, in texture coordinates. The rest need not be drawn.
    const Box& inked() const { return inked_; }

    /// For a mask: whether it shows the point with these texture coordinates.
    bool shows(Vec2 uv) const;

    /// Off for a large picture that is only seen small in passing: its mipmaps would cost a third more memory, and
    /// making them when it is first drawn small would stall that very frame.
    bool mayUseMipmaps = true;

private:
    friend class Renderer;

    int width_ = 0;
    int height_ = 0;
    bool opaque_ = false;
    Box inked_{0, 0, 1, 1};
    std::vector<Pixel> premultiplied_;
    std::vector<Bitmap> mipmaps_; ///< The levels below the full size, when made ahead.
    std::vector<std::uint8_t> coverage_;
    std::shared_ptr<DrawList> drawList_;
    std::shared_ptr<GpuTexture> gpu_;
};

using TextureRef = std::shared_ptr<Texture>;

} // namespace engine
