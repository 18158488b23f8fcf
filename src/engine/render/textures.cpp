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

std::optional<Bitmap> Textures::decodeQuietly(const FileRef& file) const {
    const auto bytes = files_.read(file);
    return bytes ? decodeImage(*bytes) : std::nullopt;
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
    return prefetchInto(pictures_, files, Texture::fromBitmap);
}

std::vector<TextureRef> Textures::prefetchMasks(const std::vector<FileRef>& files) {
    return prefetchInto(masks_, files, Texture::maskFrom);
}

std::vector<TextureRef> Textures::prefetchWithOutlines(const std::vector<FileRef>& files) {
    return prefetchInto(pictures_, files, Texture::fromBitmap, Outlines::Trace);
}

std::vector<TextureRef> Textures::prefetchInto(WeakCache<FileRef, Texture>& cache, const std::vector<FileRef>& files,
                                               const std::function<TextureRef(Bitmap)>& convert, Outlines outlines) {
    const std::set<FileRef> distinct(files.begin(), files.end());
    const std::vector<FileRef> wanted(distinct.begin(), distinct.end());
    std::vector<TextureRef> held(wanted.size());
    std::vector<std::vector<Vec2>> traces(wanted.size());
    // Only the workers write, each to its own slots; the caches change afterwards, on this thread.
    parallelFor(wanted.size(), [&](std::size_t i) {
        held[i] = cache.find(wanted[i]);
        const auto known = outlines_.find(wanted[i]);
        const bool trace = outlines == Outlines::Trace && (known == outlines_.end() || known->second.empty());
        if (held[i] && !trace) return;
        // A failure stays quiet here: `load` meets it again and reports it, on the app's thread.
        auto bitmap = decodeQuietly(wanted[i]);
        if (!bitmap) return;
        if (trace) traces[i] = traced(*bitmap);
        if (!held[i]) held[i] = convert(std::move(*bitmap));
    });
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        cache.keep(wanted[i], held[i]);
        if (!traces[i].empty()) outlines_[wanted[i]] = std::move(traces[i]);
    }
    return held;
}

std::vector<TextureRef> Textures::loadThumbnails(const std::vector<FileRef>& files, int side) {
    std::vector<TextureRef> small(files.size());
    parallelFor(files.size(), [&](std::size_t i) {
        small[i] = thumbnails_.find(files[i]);
        if (small[i] && small[i]->size().width >= static_cast<float>(side)) return;
        const auto bitmap = decodeQuietly(files[i]);
        small[i] = bitmap ? Texture::fromBitmap(reduced(*bitmap, side)) : nullptr;
    });
    for (std::size_t i = 0; i < files.size(); ++i) thumbnails_.keep(files[i], small[i]);
    return small;
}

const std::vector<Vec2>& Textures::outline(const FileRef& file) {
    std::vector<Vec2>& points = outlines_[file];
    if (!points.empty()) return points;
    if (const auto bitmap = decode(file)) points = traced(*bitmap);
    return points;
}

std::vector<Vec2> Textures::traced(const Bitmap& bitmap) {
    const Vec2 extent{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    std::vector<Vec2> points = traceOutline(bitmap, std::max(extent.x, extent.y) / kOutlineSteps);
    for (Vec2& point : points) point -= extent / 2;
    return points;
}

bool Textures::save(const FileRef& file, const Bitmap& bitmap) {
    const auto bytes = encodePng(bitmap);
    if (!bytes || !files_.write(file, *bytes)) return false;
    forget(file);
    return true;
}

std::optional<std::string> Textures::erase(const FileRef& file) {
    forget(file);
    return files_.remove(file);
}

void Textures::forget(const FileRef& file) {
    pictures_.keep(file, nullptr);
    thumbnails_.keep(file, nullptr);
    masks_.keep(file, nullptr);
    outlines_.erase(file);
}

} // namespace engine
