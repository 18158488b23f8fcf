#include "engine/render/textures.hpp"

#include "engine/base/log.hpp"
#include "engine/base/parallel.hpp"
#include "engine/render/outline.hpp"
#include "engine/storage/files.hpp"

#include <set>

namespace engine {

namespace {
// Outline points along a picture's longer side: smooth to the eye whatever the picture's resolution.
constexpr float kOutlineSteps = 40;
} // namespace

std::optional<Bitmap> Textures::decode(const FileRef& file) const {
    const auto bytes = files_.load(file);
    if (!bytes) return std::nullopt;
    auto bitmap = decodeImage(*bytes);
    if (!bitmap) files_.log().missing(file.name, "not a whole PNG or JPEG picture");
    return bitmap;
}

TextureRef Textures::load(const FileRef& file) {
    return pictures_.get(file, [&] {
        auto bitmap = decode(file);
        return bitmap ? Texture::fromBitmap(std::move(*bitmap)) : nullptr;
    });
}

TextureRef Textures::loadMask(const FileRef& file) {
    return masks_.get(file, [&] {
        const auto bitmap = decode(file);
        return bitmap ? Texture::maskFrom(*bitmap) : nullptr;
    });
}

std::vector<TextureRef> Textures::prefetch(const std::vector<FileRef>& files) {
    const std::set<FileRef> distinct(files.begin(), files.end());
    const std::vector<FileRef> wanted(distinct.begin(), distinct.end());
    std::vector<TextureRef> held(wanted.size());
    parallelFor(wanted.size(), [&](std::size_t i) {
        held[i] = pictures_.find(wanted[i]);
        if (held[i]) return;
        // A failure stays quiet here: `load` meets it again and reports it, on the app's thread.
        const auto bytes = files_.read(wanted[i]);
        if (auto bitmap = bytes ? decodeImage(*bytes) : std::nullopt) held[i] = Texture::fromBitmap(std::move(*bitmap));
    });
    for (std::size_t i = 0; i < wanted.size(); ++i) pictures_.keep(wanted[i], held[i]);
    return held;
}

const std::vector<Vec2>& Textures::outline(const FileRef& file) {
    std::vector<Vec2>& points = outlines_[file];
    if (!points.empty()) return points;
    if (const auto bitmap = decode(file)) {
        const Vec2 extent{static_cast<float>(bitmap->width), static_cast<float>(bitmap->height)};
        points = traceOutline(*bitmap, std::max(extent.x, extent.y) / kOutlineSteps);
        for (Vec2& point : points) point -= extent / 2;
    }
    return points;
}

bool Textures::save(const FileRef& file, const Bitmap& bitmap) {
    const auto bytes = encodePng(bitmap);
    if (!bytes || !files_.write(file, *bytes)) return false;
    pictures_.keep(file, nullptr);
    return true;
}

std::optional<std::string> Textures::erase(const FileRef& file) {
    pictures_.keep(file, nullptr);
    return files_.remove(file);
}

} // namespace engine
