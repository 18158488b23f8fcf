/*
 * Turns bitmaps and draw lists into textures on the CPU side. A picture is premultiplied, checked
 * for opacity and measured for the area that holds ink; with mipmaps it also gets a chain of
 * halved copies. A mask keeps one coverage byte per pixel, which `shows` reads later to test a
 * point. A draw list is only stored, with its size and opacity.
 */
#include "engine/render/texture.hpp"

#include "engine/render/drawlist.hpp"

namespace engine {

namespace {

// Filtering reaches a little beyond the last inked pixel.
constexpr float kInkMargin = 4;

// Adding 127 rounds to the nearest value instead of down: 100 at alpha 130 is (13000 + 127) / 255
// = 51, where plain division would give 50.
std::uint8_t scaled(std::uint8_t value, std::uint8_t alpha) {
    return static_cast<std::uint8_t>((value * alpha + 127) / 255);
}

Box inkOf(const Bitmap& bitmap) {
    Box ink;
    for (int y = 0; y < bitmap.height; ++y) {
        int left = 0;
        int right = bitmap.width;
        while (left < right && bitmap.at(left, y).a == 0) ++left;
        while (left < right && bitmap.at(right - 1, y).a == 0) --right;
        if (left == right) continue;
        ink.include(
            Box{static_cast<float>(left), static_cast<float>(y), static_cast<float>(right), static_cast<float>(y + 1)});
    }
    return ink;
}

} // namespace

TextureRef Texture::fromBitmap(Bitmap bitmap) {
    auto texture = std::make_shared<Texture>();
    texture->width_ = bitmap.width;
    texture->height_ = bitmap.height;
    texture->opaque_ = true;
    for (Pixel& p : bitmap.pixels) {
        if (p.a == 255) continue;
        texture->opaque_ = false;
        p = {scaled(p.r, p.a), scaled(p.g, p.a), scaled(p.b, p.a), p.a};
    }
    const Size size = texture->size();
    // Pixels become texture coordinates here: ink from 10 to 90 in a picture 100 wide grows to 6
    // to 94 and becomes 0.06 to 0.94. Clipping drops the margin that falls outside the picture.
    const Box ink = Transform::scaling(1 / size.width, 1 / size.height).apply(inkOf(bitmap).grown(kInkMargin));
    texture->inked_ = ink.intersection({0, 0, 1, 1});
    // Moved last, since `inkOf` still reads the pixels above.
    texture->premultiplied_ = std::move(bitmap.pixels);
    return texture;
}

TextureRef Texture::withMipmaps(Bitmap bitmap) {
    TextureRef texture = fromBitmap(std::move(bitmap));
    Bitmap level;
    level.width = texture->width_;
    level.height = texture->height_;
    level.pixels = texture->premultiplied_;
    while (level.width > 1 || level.height > 1) {
        level = halved(level);
        texture->mipmaps_.push_back(level);
    }
    return texture;
}

TextureRef Texture::maskFrom(const Bitmap& bitmap) {
    auto texture = std::make_shared<Texture>();
    texture->width_ = bitmap.width;
    texture->height_ = bitmap.height;
    texture->coverage_.resize(bitmap.pixels.size());
    std::ranges::transform(bitmap.pixels, texture->coverage_.begin(), [](Pixel p) { return scaled(p.g, p.a); });
    return texture;
}

TextureRef Texture::fromDrawList(DrawList list) {
    auto texture = std::make_shared<Texture>();
    texture->width_ = list.width;
    texture->height_ = list.height;
    texture->opaque_ = list.background.a == 1;
    texture->drawList_ = std::make_shared<DrawList>(std::move(list));
    return texture;
}

bool Texture::shows(Vec2 uv) const {
    if (coverage_.empty() || !Box{0, 0, 1, 1}.contains(uv)) return false;
    // The minimum keeps a coordinate of exactly 1 inside: with width 64, 64 becomes column 63.
    const int x = std::min(static_cast<int>(uv.x * size().width), width_ - 1);
    const int y = std::min(static_cast<int>(uv.y * size().height), height_ - 1);
    return coverage_[static_cast<std::size_t>(y) * width_ + x] >= 128;
}

} // namespace engine
