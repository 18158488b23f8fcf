#pragma once

#include "engine/base/color.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, top row first, not premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, Pixel fill = {})
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    bool operator==(const Bitmap&) const = default;
};

/// The longest side of a picture or a capture, in pixels.
inline constexpr int kLargestPicture = 8192;

/// Reads a PNG or a JPEG; nothing for anything else or a broken file. Safe on any thread.
std::optional<Bitmap> decodeImage(std::string_view bytes);

/// Smaller by the largest whole factor that leaves both sides at least `side` pixels long.
Bitmap reduced(const Bitmap& bitmap, int side);

/// The next level of a mipmap chain: each side halved, rounded down but at least 1, and each pixel sampled from
/// `level` at its centre with bilinear filtering, as a GPU makes mipmaps. Channels are filtered alike, so
/// premultiplied pixels stay premultiplied.
Bitmap halved(const Bitmap& level);

/// The bytes of a PNG file; nothing for an empty bitmap.
std::optional<std::string> encodePng(const Bitmap& bitmap);

} // namespace engine
