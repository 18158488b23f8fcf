#pragma once

#include "engine/base/parallel.hpp"
#include "engine/base/weakcache.hpp"
#include "engine/render/texture.hpp"
#include "engine/storage/fileref.hpp"

#include <functional>

namespace engine {

class Files;

/// A picture that is going to be shown, and how.
struct PictureNeed {
    /// `Outlined` is a picture whose outline is traced as well; a `Thumbnail` is a small copy, as `loadThumbnails`.
    enum class Kind { Picture, Mask, Outlined, Thumbnail };
    FileRef file;
    Kind kind = Kind::Picture;
    std::optional<Size> drawnAt; ///< In pixels: the smallest it is going to be drawn, when known.
    int side = 0;                ///< A thumbnail's least side, in pixels.
};

/// One picture being decoded ahead of its use. Holding it holds the picture.
class Decoding;
using DecodingRef = std::shared_ptr<Decoding>;

/// Loads pictures and shares them among their users. One that cannot be loaded is logged and gives null.
///
/// Pictures can also be decoded ahead, on background threads. A load that meets one of those takes it over, or waits
/// for it when it has begun, so that what is loaded never depends on how far the threads have come.
class Textures {
public:
    /// With no worker threads, what is decoded ahead is only decoded when it is loaded.
    Textures(Files& files, int workers);
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;
    ~Textures();

    /// The threads that decode ahead, which other background work may share.
    Workers& workers() { return workers_; }

    /// Starts decoding a picture in the background, unless it is already at hand.
    DecodingRef decodeAhead(const PictureNeed& need);

    /// Decodes, side by side, those that the background threads have not begun, and waits for the others.
    void finish(std::span<const DecodingRef> decodings) const;

    /// Whether it has been decoded, successfully or not.
    static bool decoded(const Decoding& decoding);

    /// Keeps what has been decoded ahead in the caches, and gives the pictures that arrived there, with whether they
    /// are going to be drawn shrunk.
    std::vector<std::pair<TextureRef, bool>> collect();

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
    std::vector<TextureRef> prefetchAs(const std::vector<FileRef>& files, PictureNeed::Kind kind);
    /// What is under way for that need, or a new decoding, which the background threads begin if asked.
    DecodingRef start(const PictureNeed& need, bool inBackground);
    void finish(Decoding& decoding) const;
    void forget(const FileRef& file);
    /// The decoding of that file that is under way, finished by this thread if no other has begun it.
    TextureRef joined(const FileRef& file, PictureNeed::Kind kind);
    /// Keeps a decoded picture in its cache, unless one is there already, and gives the one kept.
    TextureRef take(const Decoding& decoding);
    WeakCache<FileRef, Texture>& cacheOf(PictureNeed::Kind kind);
    static std::vector<Vec2> traced(const Bitmap& bitmap);

    Files& files_;
    WeakCache<FileRef, Texture> pictures_;
    WeakCache<FileRef, Texture> thumbnails_;
    WeakCache<FileRef, Texture> masks_;
    std::map<FileRef, std::vector<Vec2>> outlines_;
    std::map<std::pair<FileRef, PictureNeed::Kind>, std::weak_ptr<Decoding>> underWay_;
    std::vector<std::pair<std::weak_ptr<Texture>, bool>> takenOver_; ///< Decoded ahead and loaded since `collect`.
    Workers workers_; ///< Last, so that they stop before what they use goes.
};

} // namespace engine
