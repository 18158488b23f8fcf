/*
 * Loads pictures, masks, thumbnails and outlines from files and shares them through caches.
 * `start` registers a `Decoding` in `underWay_`, which holds it weakly, so the caller's reference
 * keeps it alive. Whoever calls `finish` first decodes it, be it a worker or the loading thread,
 * and others wait. The finished result reaches the caches through `take`, called by `collect`,
 * `joined`, `prefetchAs` and `loadThumbnails`. The maps and caches are used without a lock, so a
 * worker's job keeps to its own decoding and the quiet file reading.
 */
#include "engine/render/textures.hpp"

#include "engine/base/log.hpp"
#include "engine/base/parallel.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/outline.hpp"
#include "engine/storage/files.hpp"

#include <condition_variable>
#include <mutex>
#include <set>

namespace engine {

namespace {
// Outline points along a picture's longer side: smooth to the eye whatever the picture's resolution.
constexpr float kOutlineSteps = 40;
} // namespace

// One decoding shared between threads. `state_` goes from queued to running to done under the
// mutex; `texture`, `shrunk` and `outline` may be read only once it is done, and `finish` does not
// change them after that.
class Decoding {
public:
    explicit Decoding(PictureNeed need) : need(std::move(need)) {}

    /// Done at once: the picture was at hand.
    Decoding(PictureNeed need, TextureRef texture)
        : need(std::move(need)), texture(std::move(texture)), state_(kDone) {}

    /// Decodes, unless another thread has begun; then waits for it.
    template <class Decode>
    void finish(const Decode& decode) {
        {
            std::unique_lock lock(mutex_);
            // A second caller sleeps here until the first is done, or returns at once if it
            // already is, so the results can be read after `finish` in either case.
            if (state_ != kQueued) return done_.wait(lock, [this] { return state_ == kDone; });
            state_ = kRunning;
        }
        // Only this thread writes the results, and nobody reads them before they are done.
        if (auto bitmap = decode(need.file)) {
            const Size texels{static_cast<float>(bitmap->width), static_cast<float>(bitmap->height)};
            // Traced while the bitmap is whole, since the last branches below move its pixels
            // away.
            if (need.kind == PictureNeed::Kind::Outlined) outline = traced(*bitmap);
            if (need.kind == PictureNeed::Kind::Mask) {
                texture = Texture::maskFrom(*bitmap);
            } else if (need.kind == PictureNeed::Kind::Thumbnail) {
                texture = Texture::fromBitmap(reduced(*bitmap, need.side));
            } else if (need.drawnAt && drawnShrunk(texels, *need.drawnAt)) {
                shrunk = true;
                texture = Texture::withMipmaps(std::move(*bitmap));
            } else {
                texture = Texture::fromBitmap(std::move(*bitmap));
            }
        }
        {
            // Setting the state under the mutex makes the results visible to whoever then sees it
            // as done, and keeps a waiter from missing the wake-up between its check and its
            // sleep. A failed decoding gets here too, with a null `texture`.
            const std::scoped_lock lock(mutex_);
            state_ = kDone;
        }
        done_.notify_all();
    }

    bool isDone() const {
        const std::scoped_lock lock(mutex_);
        return state_ == kDone;
    }

    const PictureNeed need;
    TextureRef texture;  ///< Null when the picture could not be decoded.
    bool shrunk = false; ///< It is going to be drawn small enough to need mipmaps.
    std::vector<Vec2> outline;

    static std::vector<Vec2> traced(const Bitmap& bitmap) {
        const Vec2 extent{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
        // For a picture of 800 by 600 the step is 800 / 40 = 20 pixels. Taking off half the extent
        // then moves the origin from the corner to the centre, so (0, 0) becomes (-400, -300).
        std::vector<Vec2> points = traceOutline(bitmap, std::max(extent.x, extent.y) / kOutlineSteps);
        for (Vec2& point : points) point -= extent / 2;
        return points;
    }

private:
    enum State { kQueued, kRunning, kDone };
    mutable std::mutex mutex_;
    std::condition_variable done_;
    State state_ = kQueued;
};

Textures::Textures(Files& files, int workers) : files_(files), workers_(workers) {}

Textures::~Textures() = default;

DecodingRef Textures::decodeAhead(const PictureNeed& need) {
    return start(need, true);
}

void Textures::finish(Decoding& decoding) const {
    // A failure stays quiet here: `load` meets it again and reports it, on the app's thread.
    decoding.finish([this](const FileRef& file) { return decodeQuietly(file); });
}

DecodingRef Textures::start(const PictureNeed& need, bool inBackground) {
    using Kind = PictureNeed::Kind;
    const auto key = std::pair(need.file, need.kind);
    if (DecodingRef underWay = underWay_[key].lock()) return underWay;
    // A picture at hand needs no decoding, unless its outline is wanted and not yet traced.
    TextureRef known = cacheOf(need.kind).find(need.file);
    // A cached thumbnail 64 wide does not serve a need of 128, so the file is decoded again.
    if (known && need.kind == Kind::Thumbnail && known->size().width < static_cast<float>(need.side)) known = nullptr;
    const auto outline = outlines_.find(need.file);
    const bool traced = outline != outlines_.end() && !outline->second.empty();
    if (known && (need.kind != Kind::Outlined || traced)) return std::make_shared<Decoding>(need, std::move(known));

    auto decoding = std::make_shared<Decoding>(need);
    underWay_[key] = decoding;
    if (!inBackground) return decoding;
    workers_.post([this, weak = std::weak_ptr(decoding)] {
        // A decoding that nobody holds any more is not wanted.
        if (const DecodingRef wanted = weak.lock()) finish(*wanted);
    });
    return decoding;
}

void Textures::finish(std::span<const DecodingRef> decodings) const {
    parallelFor(decodings.size(), [&](std::size_t i) { finish(*decodings[i]); });
}

bool Textures::decoded(const Decoding& decoding) {
    return decoding.isDone();
}

std::vector<std::pair<TextureRef, bool>> Textures::collect() {
    std::vector<std::pair<TextureRef, bool>> arrived;
    for (const auto& [taken, shrunk] : std::exchange(takenOver_, {})) {
        if (TextureRef picture = taken.lock()) arrived.emplace_back(std::move(picture), shrunk);
    }
    // Unfinished decodings stay for a later call. Finished ones leave the map whether they worked
    // or not, and so do those nobody holds. A failed one gives no picture here, and `load` tries
    // the file again.
    for (auto entry = underWay_.begin(); entry != underWay_.end();) {
        const DecodingRef decoding = entry->second.lock();
        if (decoding && !decoding->isDone()) {
            ++entry;
            continue;
        }
        if (decoding && decoding->texture) arrived.emplace_back(take(*decoding), decoding->shrunk);
        entry = underWay_.erase(entry);
    }
    return arrived;
}

// Null means that the caller must load the file itself: nothing was under way, its holders are
// gone, or it failed. Otherwise this blocks until the decoding is done. The entry is erased first,
// so `collect` learns of the picture through `takenOver_` and does not report it twice.
TextureRef Textures::joined(const FileRef& file, PictureNeed::Kind kind) {
    const auto entry = underWay_.find({file, kind});
    if (entry == underWay_.end()) return nullptr;
    const DecodingRef decoding = entry->second.lock();
    underWay_.erase(entry);
    if (!decoding) return nullptr;
    finish(*decoding);
    if (!decoding->texture) return nullptr;
    // What a screen takes over while it is being built still goes to the GPU ahead of the frame that shows it.
    TextureRef taken = take(*decoding);
    takenOver_.emplace_back(taken, decoding->shrunk);
    return taken;
}

TextureRef Textures::take(const Decoding& decoding) {
    if (!decoding.outline.empty()) outlines_[decoding.need.file] = decoding.outline;
    auto& cache = cacheOf(decoding.need.kind);
    // A picture already cached wins, so that its users go on sharing one texture. A thumbnail is
    // replaced instead, since the new one may be larger.
    if (TextureRef known = cache.find(decoding.need.file); known && decoding.need.kind != PictureNeed::Kind::Thumbnail)
        return known;
    cache.keep(decoding.need.file, decoding.texture);
    return decoding.texture;
}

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
    if (TextureRef known = pictures_.find(file)) return known;
    // Both kinds end in `pictures_`, so either one under way can serve a plain load.
    for (const auto kind : {PictureNeed::Kind::Picture, PictureNeed::Kind::Outlined}) {
        if (TextureRef decoded = joined(file, kind)) return decoded;
    }
    // A failure is met again here, and reported.
    return pictures_.get(file, [&] {
        auto bitmap = decode(file);
        return bitmap ? Texture::fromBitmap(std::move(*bitmap)) : nullptr;
    });
}

TextureRef Textures::loadMask(const FileRef& file) {
    if (TextureRef known = masks_.find(file)) return known;
    if (TextureRef decoded = joined(file, PictureNeed::Kind::Mask)) return decoded;
    return masks_.get(file, [&] {
        const auto bitmap = decode(file);
        return bitmap ? Texture::maskFrom(*bitmap) : nullptr;
    });
}

std::vector<TextureRef> Textures::prefetch(const std::vector<FileRef>& files) {
    return prefetchAs(files, PictureNeed::Kind::Picture);
}

std::vector<TextureRef> Textures::prefetchMasks(const std::vector<FileRef>& files) {
    return prefetchAs(files, PictureNeed::Kind::Mask);
}

std::vector<TextureRef> Textures::prefetchWithOutlines(const std::vector<FileRef>& files) {
    return prefetchAs(files, PictureNeed::Kind::Outlined);
}

std::vector<TextureRef> Textures::prefetchAs(const std::vector<FileRef>& files, PictureNeed::Kind kind) {
    // The set drops duplicates and sorts, so the result follows the order of the set and not of
    // `files`: b, a, b gives two textures, a then b. A failed one is null.
    const std::set<FileRef> distinct(files.begin(), files.end());
    std::vector<DecodingRef> decodings;
    decodings.reserve(distinct.size());
    for (const FileRef& file : distinct) decodings.push_back(start({.file = file, .kind = kind}, false));
    finish(decodings);
    std::vector<TextureRef> held;
    held.reserve(decodings.size());
    for (const DecodingRef& decoding : decodings) held.push_back(take(*decoding));
    return held;
}

std::vector<TextureRef> Textures::loadThumbnails(const std::vector<FileRef>& files, int side) {
    // Those decoded ahead at this size or larger are joined; the rest are decoded here, side by side.
    std::vector<DecodingRef> decodings;
    for (const FileRef& file : files) {
        const auto key = std::pair(file, PictureNeed::Kind::Thumbnail);
        const DecodingRef ahead = underWay_[key].lock();
        const bool largeEnough = ahead && ahead->need.side >= side;
        // A smaller one under way must go, or `start` would hand it back: 128 ahead does not serve
        // 256, while 256 ahead serves 128.
        if (!largeEnough) underWay_.erase(key);
        decodings.push_back(
            largeEnough ? ahead : start({.file = file, .kind = PictureNeed::Kind::Thumbnail, .side = side}, false));
    }
    finish(decodings);
    std::vector<TextureRef> small;
    for (const DecodingRef& decoding : decodings) {
        small.push_back(decoding->texture ? take(*decoding) : nullptr);
        underWay_.erase({decoding->need.file, PictureNeed::Kind::Thumbnail});
    }
    return small;
}

WeakCache<FileRef, Texture>& Textures::cacheOf(PictureNeed::Kind kind) {
    switch (kind) {
        case PictureNeed::Kind::Mask: return masks_;
        case PictureNeed::Kind::Thumbnail: return thumbnails_;
        default: return pictures_;
    }
}

// The joined picture itself is dropped; what counts is that `take` has filled `outlines_`. Failing
// that, the file is decoded here, even when its picture is cached. An empty result stays as an
// entry and is tried again on the next call. The reference lasts until `forget` erases the entry.
const std::vector<Vec2>& Textures::outline(const FileRef& file) {
    joined(file, PictureNeed::Kind::Outlined);
    std::vector<Vec2>& points = outlines_[file];
    if (!points.empty()) return points;
    if (const auto bitmap = decode(file)) points = traced(*bitmap);
    return points;
}

std::vector<Vec2> Textures::traced(const Bitmap& bitmap) {
    return Decoding::traced(bitmap);
}

bool Textures::save(const FileRef& file, const Bitmap& bitmap) {
    const auto bytes = encodePng(bitmap);
    if (!bytes || !files_.write(file, *bytes)) return false;
    // Reached only after a successful write; when that fails, the cached picture stays in use.
    forget(file);
    return true;
}

std::optional<std::string> Textures::erase(const FileRef& file) {
    forget(file);
    return files_.remove(file);
}

// A decoding that is already running still ends, but `collect` and `joined` no longer find it, so
// the old picture does not return to the caches through them.
void Textures::forget(const FileRef& file) {
    for (const auto kind : {PictureNeed::Kind::Picture, PictureNeed::Kind::Mask, PictureNeed::Kind::Outlined,
                            PictureNeed::Kind::Thumbnail}) {
        underWay_.erase({file, kind});
    }
    pictures_.keep(file, nullptr);
    thumbnails_.keep(file, nullptr);
    masks_.keep(file, nullptr);
    outlines_.erase(file);
}

} // namespace engine
