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

using Seen = SeenFrame::Piece;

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

/// A piece's signature need only sort it among the others quickly: pieces with the same one are compared in full.
std::uint64_t signatureOf(std::uint64_t look, std::span<const Vertex> vertices) {
    constexpr std::uint64_t kMultiplier = 0xFF51AFD7ED558CCDULL;
    const auto* bytes = reinterpret_cast<const unsigned char*>(vertices.data());
    const std::size_t size = vertices.size_bytes();
    std::uint64_t hash = look;
    std::size_t at = 0;
    for (; at + sizeof hash <= size; at += sizeof hash) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + at, sizeof word);
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 32;
    }
    std::uint64_t rest = 0;
    if (at < size) std::memcpy(&rest, bytes + at, size - at);
    return mixed(hash, rest);
}

bool same(const Seen& a, const Seen& b) {
    return a.signature == b.signature && a.vertices.size() == b.vertices.size() && sameLook(*a.batch, *b.batch) &&
           std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size_bytes()) == 0;
}

/// Pairs each piece of `now` with the same piece of `before`, if any: the k-th of its kind with the k-th. Gives, for
/// each piece of `now`, the index of its partner, or -1.
std::vector<std::ptrdiff_t> partners(const SeenFrame& before, const SeenFrame& now) {
    // Both frames' pieces sorted by signature, and within one signature in their order, are walked side by side.
    const std::vector<SeenFrame::Place>& older = before.sorted();
    const std::vector<SeenFrame::Place>& newer = now.sorted();
    std::vector<std::ptrdiff_t> partner(newer.size(), -1);
    for (auto i = older.begin(), j = newer.begin(); i != older.end() && j != newer.end();) {
        if (i->signature < j->signature) {
            ++i;
        } else if (j->signature < i->signature) {
            ++j;
        } else {
            if (same(before.pieces()[i->index], now.pieces()[j->index])) partner[j->index] = i->index;
            ++i;
            ++j;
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

SeenFrame::SeenFrame(DrawList list) : list_(std::move(list)) {}

const std::vector<SeenFrame::Piece>& SeenFrame::pieces() const {
    see();
    return pieces_;
}

const std::vector<SeenFrame::Place>& SeenFrame::sorted() const {
    see();
    return sorted_;
}

void SeenFrame::see() const {
    if (std::exchange(seen_, true)) return;
    pieces_.reserve(list_.pieces.size());
    auto batch = list_.batches.begin();
    const Batch* looked = nullptr;
    std::uint64_t look = 0;
    for (const engine::Piece& piece : list_.pieces) {
        while (batch != list_.batches.end() && piece.first >= batch->first + batch->count) ++batch;
        if (batch == list_.batches.end()) break;
        if (std::exchange(looked, &*batch) != &*batch) look = lookOf(*batch);
        const auto vertices = std::span(list_.vertices).subspan(piece.first, piece.count);
        Box bounds;
        for (const Vertex& vertex : vertices) bounds.include(vertex.position);
        const PixelRect area =
            PixelRect::around(bounds).intersection(PixelRect::rounded(batch->clip)).intersection(list_.whole());
        pieces_.push_back({signatureOf(look, vertices), area, &*batch, vertices});
    }
    // Sorting an array is much quicker than filling a map of thousands of entries, every frame.
    sorted_.resize(pieces_.size());
    for (std::size_t i = 0; i < pieces_.size(); ++i) sorted_[i] = {pieces_[i].signature, static_cast<std::uint32_t>(i)};
    std::ranges::sort(sorted_);
}

std::vector<PixelRect> findDamage(const SeenFrame& beforeFrame, const SeenFrame& nowFrame, std::size_t mostRects) {
    const DrawList& before = beforeFrame.list();
    const DrawList& now = nowFrame.list();
    if (before.width != now.width || before.height != now.height || before.background != now.background) {
        return {now.whole()};
    }
    const std::vector<Seen>& old = beforeFrame.pieces();
    const std::vector<Seen>& fresh = nowFrame.pieces();
    std::vector<bool> keptBefore(old.size());
    std::vector<bool> keptNow(fresh.size());
    keepLongestOrderedRun(partners(beforeFrame, nowFrame), keptBefore, keptNow);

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
