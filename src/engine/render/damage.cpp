#include "engine/render/damage.hpp"

#include <bit>
#include <cstring>
#include <utility>

namespace engine {

namespace {

/// Two rectangles are drawn as one when that adds no more than this many pixels: a pass of its own costs about as
/// much as drawing them.
constexpr std::int64_t kJoiningSlack = std::int64_t{64} * 64;

/// Past this share of the frame, one pass over the bounds of it all is cheaper than several.
constexpr float kOnePassFrom = 0.5F;

/// A piece of a frame as the comparison sees it.
struct Seen {
    std::uint64_t signature = 0;
    PixelRect area;
    const Batch* batch = nullptr;
    std::span<const Vertex> vertices;
};

std::uint64_t mixed(std::uint64_t hash, std::uint64_t value) {
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;
    hash = std::rotl(hash ^ (value * kMultiplier), 29) * kMultiplier;
    return hash ^ (hash >> 32);
}

std::uint64_t bitsOf(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

std::uint64_t addressOf(const void* pointer) {
    return reinterpret_cast<std::uintptr_t>(pointer);
}

/// Everything about a batch, other than its vertices, that decides what its pixels look like. Whether it blends does
/// not count: an opaque piece looks the same either way, and a translucent one always blends.
std::uint64_t lookOf(const Batch& batch) {
    const Paint& paint = batch.paint;
    std::uint64_t hash = mixed(addressOf(paint.texture.get()), addressOf(paint.overlay.get()));
    hash = mixed(hash, addressOf(batch.mask.get()));
    hash = mixed(hash, bitsOf(paint.strength) << 32 | bitsOf(paint.brightness));
    hash = mixed(hash, static_cast<std::uint64_t>(paint.composite) << 16 |
                           static_cast<std::uint64_t>(batch.blend) << 8 | std::uint64_t{batch.shrunk} << 1);
    hash = mixed(hash, bitsOf(batch.clip.xMin) << 32 | bitsOf(batch.clip.yMin));
    return mixed(hash, bitsOf(batch.clip.xMax) << 32 | bitsOf(batch.clip.yMax));
}

bool sameLook(const Batch& a, const Batch& b) {
    return a.paint.texture == b.paint.texture && a.paint.overlay == b.paint.overlay && a.mask == b.mask &&
           a.paint.strength == b.paint.strength && a.paint.brightness == b.paint.brightness &&
           a.paint.composite == b.paint.composite && a.blend == b.blend && a.shrunk == b.shrunk && a.clip == b.clip;
}

std::uint64_t signatureOf(std::uint64_t look, std::span<const Vertex> vertices) {
    static_assert(sizeof(Vertex) == 28, "a vertex is hashed as seven words of four bytes");
    std::uint64_t hash = look;
    for (const Vertex& vertex : vertices) {
        std::array<std::uint32_t, 7> words{};
        std::memcpy(words.data(), &vertex, sizeof vertex);
        hash = mixed(hash, std::uint64_t{words[0]} << 32 | words[1]);
        hash = mixed(hash, std::uint64_t{words[2]} << 32 | words[3]);
        hash = mixed(hash, std::uint64_t{words[4]} << 32 | words[5]);
        hash = mixed(hash, words[6]);
    }
    return hash;
}

/// The frame's pieces in the order they are drawn.
std::vector<Seen> piecesOf(const DrawList& list) {
    std::vector<Seen> seen;
    seen.reserve(list.pieces.size());
    auto batch = list.batches.begin();
    const Batch* looked = nullptr;
    std::uint64_t look = 0;
    for (const Piece& piece : list.pieces) {
        while (batch != list.batches.end() && piece.first >= batch->first + batch->count) ++batch;
        if (batch == list.batches.end()) break;
        if (std::exchange(looked, &*batch) != &*batch) look = lookOf(*batch);
        const auto vertices = std::span(list.vertices).subspan(piece.first, piece.count);
        Box bounds;
        for (const Vertex& vertex : vertices) bounds.include(vertex.position);
        const PixelRect area =
            PixelRect::around(bounds).intersection(PixelRect::rounded(batch->clip)).intersection(list.whole());
        seen.push_back({signatureOf(look, vertices), area, &*batch, vertices});
    }
    return seen;
}

bool same(const Seen& a, const Seen& b) {
    return a.signature == b.signature && a.vertices.size() == b.vertices.size() && sameLook(*a.batch, *b.batch) &&
           std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size_bytes()) == 0;
}

/// Pairs each piece of `now` with the same piece of `before`, if any: the k-th of its kind with the k-th. Gives, for
/// each piece of `now`, the index of its partner, or -1.
std::vector<std::ptrdiff_t> partners(const std::vector<Seen>& before, const std::vector<Seen>& now) {
    // The pieces of `before` sorted by signature, and within one signature in their order: a sorted array is much
    // quicker to make than a map of thousands of entries, every frame.
    struct Place {
        std::uint64_t signature;
        std::uint32_t index;
        auto operator<=>(const Place&) const = default;
    };
    std::vector<Place> places(before.size());
    for (std::size_t i = 0; i < before.size(); ++i) places[i] = {before[i].signature, static_cast<std::uint32_t>(i)};
    std::ranges::sort(places);
    std::vector<std::uint32_t> taken(places.size()); // At the first place of each signature: how many are paired.

    std::vector<std::ptrdiff_t> partner(now.size(), -1);
    for (std::size_t j = 0; j < now.size(); ++j) {
        const auto first = std::ranges::lower_bound(places, now[j].signature, {}, &Place::signature);
        if (first == places.end() || first->signature != now[j].signature) continue;
        const auto start = static_cast<std::size_t>(first - places.begin());
        const std::size_t next = start + taken[start]++;
        if (next < places.size() && places[next].signature == now[j].signature &&
            same(before[places[next].index], now[j])) {
            partner[j] = places[next].index;
        }
    }
    return partner;
}

/// Of the pairs, the longest run whose partners also come in order: those pieces are drawn in the same order in both
/// frames. Marks the pieces of both frames that it keeps.
void keepLongestOrderedRun(const std::vector<std::ptrdiff_t>& partner, std::vector<bool>& keptBefore,
                           std::vector<bool>& keptNow) {
    // Patience sorting: `tails[k]` is the piece of `now` that ends the best run of length k + 1 found so far.
    std::vector<std::size_t> tails;
    std::vector<std::ptrdiff_t> previous(partner.size(), -1);
    for (std::size_t j = 0; j < partner.size(); ++j) {
        if (partner[j] < 0) continue;
        const auto place = std::ranges::lower_bound(tails, partner[j], {}, [&](std::size_t k) { return partner[k]; });
        if (place != tails.begin()) previous[j] = static_cast<std::ptrdiff_t>(*std::prev(place));
        if (place == tails.end()) {
            tails.push_back(j);
        } else {
            *place = j;
        }
    }
    if (tails.empty()) return;
    for (auto j = static_cast<std::ptrdiff_t>(tails.back()); j >= 0; j = previous[j]) {
        keptNow[j] = true;
        keptBefore[partner[j]] = true;
    }
}

/// Damage is gathered on a grid of square tiles of this many pixels, so that a crowd of small changes, or a turned
/// picture whose bounds are mostly empty, does not spread over the space between them.
constexpr int kTile = 32;

/// The tiles that something changed in.
class TileGrid {
public:
    explicit TileGrid(const PixelRect& frame)
        : frame_(frame), columns_((frame.right + kTile - 1) / kTile), rows_((frame.bottom + kTile - 1) / kTile),
          marked_(static_cast<std::size_t>(columns_) * rows_) {}

    void mark(const PixelRect& area) {
        const PixelRect inside = area.intersection(frame_);
        if (inside.empty()) return;
        for (int row = inside.top / kTile; row <= (inside.bottom - 1) / kTile; ++row) {
            for (int column = inside.left / kTile; column <= (inside.right - 1) / kTile; ++column) {
                marked_[static_cast<std::size_t>(row) * columns_ + column] = true;
            }
        }
    }

    /// Rectangles that cover the marked tiles and no others: runs along each row, joined with the same run below.
    std::vector<PixelRect> rects() const {
        std::vector<PixelRect> done;
        std::vector<PixelRect> open; // Of tiles, reaching the row above.
        for (int row = 0; row <= rows_; ++row) {
            std::vector<PixelRect> runs;
            for (int column = 0; row < rows_ && column < columns_;) {
                if (!isMarked(column, row)) {
                    ++column;
                    continue;
                }
                const int first = column;
                while (column < columns_ && isMarked(column, row)) ++column;
                runs.push_back({first, row, column, row + 1});
            }
            for (const PixelRect& rect : open) {
                const auto below = std::ranges::find_if(
                    runs, [&](const PixelRect& run) { return run.left == rect.left && run.right == rect.right; });
                if (below != runs.end()) {
                    below->top = rect.top;
                } else {
                    done.push_back(inPixels(rect));
                }
            }
            open = std::move(runs);
        }
        return done;
    }

private:
    bool isMarked(int column, int row) const { return marked_[static_cast<std::size_t>(row) * columns_ + column]; }

    PixelRect inPixels(const PixelRect& tiles) const {
        return PixelRect{tiles.left * kTile, tiles.top * kTile, tiles.right * kTile, tiles.bottom * kTile}.intersection(
            frame_);
    }

    PixelRect frame_;
    int columns_;
    int rows_;
    std::vector<bool> marked_;
};

/// Joins rectangles that lie close, and then those that grow least by it, until there are at most `most`.
void join(std::vector<PixelRect>& rects, std::size_t most) {
    while (rects.size() > 1) {
        std::pair<std::size_t, std::size_t> best{0, 1};
        std::int64_t leastGrowth = std::numeric_limits<std::int64_t>::max();
        for (std::size_t a = 0; a < rects.size(); ++a) {
            for (std::size_t b = a + 1; b < rects.size(); ++b) {
                const std::int64_t growth = rects[a].united(rects[b]).area() - rects[a].area() - rects[b].area();
                if (growth < leastGrowth) {
                    leastGrowth = growth;
                    best = {a, b};
                }
            }
        }
        if (rects.size() <= most && leastGrowth > kJoiningSlack) return;
        const PixelRect joined = rects[best.first].united(rects[best.second]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(best.second));
        rects[best.first] = joined;
        // What the joined one now overlaps joins it too, so that no pixel is drawn twice.
        for (std::size_t other = 0; other < rects.size();) {
            if (other != best.first && rects[other].overlaps(rects[best.first])) {
                rects[best.first] = rects[best.first].united(rects[other]);
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(other));
                if (other < best.first) --best.first;
                other = 0;
            } else {
                ++other;
            }
        }
    }
}

} // namespace

std::vector<PixelRect> findDamage(const DrawList& before, const DrawList& now, std::size_t mostRects) {
    if (before.width != now.width || before.height != now.height || before.background != now.background) {
        return {now.whole()};
    }
    const std::vector<Seen> old = piecesOf(before);
    const std::vector<Seen> fresh = piecesOf(now);
    std::vector<bool> keptBefore(old.size());
    std::vector<bool> keptNow(fresh.size());
    keepLongestOrderedRun(partners(old, fresh), keptBefore, keptNow);

    TileGrid grid(now.whole());
    for (std::size_t i = 0; i < old.size(); ++i) {
        if (!keptBefore[i]) grid.mark(old[i].area);
    }
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        if (!keptNow[i]) grid.mark(fresh[i].area);
    }
    std::vector<PixelRect> rects = grid.rects();
    std::int64_t total = 0;
    PixelRect all;
    for (const PixelRect& rect : rects) {
        total += rect.area();
        all = all.united(rect);
    }
    if (static_cast<float>(total) > kOnePassFrom * static_cast<float>(now.whole().area())) return {all};
    join(rects, mostRects);
    return rects;
}

float damagedShare(std::span<const PixelRect> damage, const DrawList& frame) {
    std::int64_t covered = 0;
    for (const PixelRect& rect : damage) covered += rect.intersection(frame.whole()).area();
    const std::int64_t whole = frame.whole().area();
    return whole > 0 ? static_cast<float>(covered) / static_cast<float>(whole) : 0;
}

} // namespace engine
