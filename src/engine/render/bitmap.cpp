/*
 * Decodes PNG and JPEG bytes into RGBA bitmaps, encodes bitmaps as PNG, and makes smaller copies
 * in two ways. The first bytes choose the decoder, and a failure or a size out of bounds gives an
 * empty result instead of an exception. `halved` blends the four nearest pixels through tables
 * made once for the columns and once for the rows, while `reduced` averages whole squares by
 * opacity.
 */
#include "engine/render/bitmap.hpp"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <memory>

namespace engine {

namespace {

// Takes 64 bits so that libpng's unsigned sizes and SDL's signed ones arrive unchanged. What
// passes can be cast to `int` without loss.
bool fits(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width <= kLargestPicture && height <= kLargestPicture;
}

// libpng directly: it tells the size before any memory is spent, and decodes straight into our pixels.
std::optional<Bitmap> decodePng(std::string_view bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) == 0) return std::nullopt;
    if (!fits(png.width, png.height)) {
        // After a good start libpng holds memory until the read is finished, so leaving early must
        // free it; the failing calls clean up themselves.
        png_image_free(&png);
        return std::nullopt;
    }
    // Makes libpng convert grey, palette and other kinds to four bytes a pixel, the layout the
    // bitmap has room for.
    png.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
    if (png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr) == 0) return std::nullopt;
    return bitmap;
}

std::optional<Bitmap> decodeJpeg(std::string_view bytes) {
    // The decoder would fill the rest of a truncated file with grey and call that success.
    if (!bytes.ends_with("\xFF\xD9")) return std::nullopt;
    // A static is initialised once, even when several threads decode their first picture together.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_JPG);

    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands the source over to SDL_image, which closes it whether or not the decoding
    // succeeds.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadTyped_RW(source, 1, "JPG"),
                                                                           SDL_FreeSurface);
    if (!surface || !fits(surface->w, surface->h)) return std::nullopt;
    Bitmap bitmap(surface->w, surface->h);
    // The surface's rows may be padded, hence its own pitch; the bitmap's rows are exactly four
    // bytes a pixel.
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface->w * 4) != 0) {
        return std::nullopt;
    }
    return bitmap;
}

// Colours count by their opacity, so that clear pixels do not darken an edge.
Pixel averageOf(const Bitmap& bitmap, int left, int top, int side) {
    // One opaque red pixel among three clear ones gives full red at opacity 63, which is 255 / 4.
    // The sums need 64 bits: opaque white overflows 32 from a square of 258 a side.
    std::uint64_t r = 0, g = 0, b = 0, a = 0;
    for (int y = top; y < top + side; ++y) {
        for (int x = left; x < left + side; ++x) {
            const Pixel pixel = bitmap.at(x, y);
            const std::uint64_t weight = pixel.a;
            r += pixel.r * weight;
            g += pixel.g * weight;
            b += pixel.b * weight;
            a += weight;
        }
    }
    // A wholly clear square has no weight to divide by.
    if (a == 0) return {};
    const auto byte = [](std::uint64_t value) { return static_cast<std::uint8_t>(value); };
    return {byte(r / a), byte(g / a), byte(b / a), byte(a / side / side)};
}

/// Where each pixel of a side `to` long samples a side `from` long: the two nearest pixels and the second's weight,
/// out of 256.
struct Tap {
    int first = 0;
    int second = 0;
    std::uint32_t weight = 0;
};

// Matches pixel centres, hence the halves. From 5 to 2 the step is 2.5, so the first pixel samples
// at 0.75: pixels 0 and 1 with weight 192. The second samples at 3.25: pixels 3 and 4 with weight
// 64. Both lengths must be at least 1.
std::vector<Tap> tapsFor(int from, int to) {
    std::vector<Tap> taps(static_cast<std::size_t>(to));
    const float step = static_cast<float>(from) / static_cast<float>(to);
    for (int i = 0; i < to; ++i) {
        const float at = std::clamp((static_cast<float>(i) + 0.5F) * step - 0.5F, 0.0F, static_cast<float>(from - 1));
        const int first = static_cast<int>(at);
        const auto weight = static_cast<std::uint32_t>(std::lround((at - static_cast<float>(first)) * 256));
        // At the far edge the second pixel is the first again, so a side of one pixel samples
        // itself.
        taps[static_cast<std::size_t>(i)] = {first, std::min(first + 1, from - 1), weight};
    }
    return taps;
}

} // namespace

// A side of 1 stays 1, so 5 by 1 becomes 2 by 1 and then 1 by 1.
Bitmap halved(const Bitmap& level) {
    Bitmap half(std::max(1, level.width / 2), std::max(1, level.height / 2));
    const std::vector<Tap> columns = tapsFor(level.width, half.width);
    const std::vector<Tap> rows = tapsFor(level.height, half.height);
    for (int y = 0; y < half.height; ++y) {
        const Tap& row = rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < half.width; ++x) {
            const Tap& column = columns[static_cast<std::size_t>(x)];
            const std::array<std::pair<Pixel, std::uint32_t>, 4> samples{{
                {level.at(column.first, row.first), (256 - column.weight) * (256 - row.weight)},
                {level.at(column.second, row.first), column.weight * (256 - row.weight)},
                {level.at(column.first, row.second), (256 - column.weight) * row.weight},
                {level.at(column.second, row.second), column.weight * row.weight},
            }};
            const auto channel = [&](std::uint8_t Pixel::*part) {
                // The four weights add up to 65536, so the shift divides by their sum. Starting
                // from half of that rounds to nearest: an average of 10.5 becomes 11.
                std::uint32_t sum = 1U << 15U;
                for (const auto& [pixel, weight] : samples) sum += pixel.*part * weight;
                return static_cast<std::uint8_t>(sum >> 16U);
            };
            half.at(x, y) = {channel(&Pixel::r), channel(&Pixel::g), channel(&Pixel::b), channel(&Pixel::a)};
        }
    }
    return half;
}

// Whatever does not start as a JPEG, empty input included, goes to libpng, which rejects what is
// not a PNG.
std::optional<Bitmap> decodeImage(std::string_view bytes) {
    return bytes.starts_with("\xFF\xD8") ? decodeJpeg(bytes) : decodePng(bytes);
}

// Shrinks by a whole factor, so the shorter side never falls below `side` unless it began there:
// 1000 by 600 for a side of 250 has factor 2 and gives 500 by 300. Pixels left over at the right
// and bottom are dropped.
Bitmap reduced(const Bitmap& bitmap, int side) {
    const int factor = std::max(1, std::min(bitmap.width, bitmap.height) / std::max(1, side));
    Bitmap small(bitmap.width / factor, bitmap.height / factor);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) small.at(x, y) = averageOf(bitmap, x * factor, y * factor, factor);
    }
    return small;
}

std::optional<std::string> encodePng(const Bitmap& bitmap) {
    if (!fits(bitmap.width, bitmap.height)) return std::nullopt;
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(bitmap.width),
                  .height = static_cast<png_uint_32>(bitmap.height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound, so the buffer is large enough for one pass; the write sets `size` to the
    // bytes used, and the string is cut to that.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (png_image_write_to_memory(&png, bytes.data(), &size, 0, bitmap.pixels.data(), 0, nullptr) == 0) {
        return std::nullopt;
    }
    bytes.resize(size);
    return bytes;
}

} // namespace engine
