#pragma once

#include "engine/base/weakcache.hpp"
#include "engine/render/texture.hpp"
#include "engine/storage/fileref.hpp"

#include <functional>

namespace engine {

class Files;

/// Loads pictures and shares them among their users. One that cannot be loaded is logged and gives null.
class Textures {
public:
    explicit Textures(Files& files) : files_(files) {}

    TextureRef load(const FileRef& file);
    TextureRef loadMask(const FileRef& file);

    /// Decodes many pictures side by side. They stay cached while the result is held, so that a screen can call this
    /// first and then build itself as usual.
    [[nodiscard]] std::vector<TextureRef> prefetch(const std::vector<FileRef>& files);
    [[nodiscard]] std::vector<TextureRef> prefetchMasks(const std::vector<FileRef>& files);
    /// As `prefetch`, and traces the pictures' outlines from the same decoding, so that `outline` has them at hand.
    [[nodiscard]] std::vector<TextureRef> prefetchWithOutlines(const std::vector<FileRef>& files);

    /// Small copies of large pictures, at least `side` pixels a side, decoded side by side and given in the same
    /// order. One that cannot be loaded is null and is not reported.
    std::vector<TextureRef> loadThumbnails(const std::vector<FileRef>& files, int side);

    /// The outline of the picture's opaque pixels, in pixels from the picture's centre. Empty on failure.
    const std::vector<Vec2>& outline(const FileRef& file);

    /// Writes a PNG file; later loads see the new picture.
    [[nodiscard]] bool save(const FileRef& file, const Bitmap& bitmap);

    /// Deletes a picture's file and forgets the picture. Gives the system's reason when that fails.
    std::optional<std::string> erase(const FileRef& file);

private:
    std::optional<Bitmap> decode(const FileRef& file) const;
    std::optional<Bitmap> decodeQuietly(const FileRef& file) const; ///< Safe on any thread.
    enum class Outlines { Skip, Trace };
    std::vector<TextureRef> prefetchInto(WeakCache<FileRef, Texture>& cache, const std::vector<FileRef>& files,
                                         const std::function<TextureRef(Bitmap)>& convert,
                                         Outlines outlines = Outlines::Skip);
    void forget(const FileRef& file);
    static std::vector<Vec2> traced(const Bitmap& bitmap);

    Files& files_;
    WeakCache<FileRef, Texture> pictures_;
    WeakCache<FileRef, Texture> thumbnails_;
    WeakCache<FileRef, Texture> masks_;
    std::map<FileRef, std::vector<Vec2>> outlines_;
};

} // namespace engine
