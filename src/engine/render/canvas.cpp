/*
 * Records drawing calls as a draw list of vertices, pieces and batches. Rectangles become quads
 * and quads become triangles; what passes the alpha and clip tests is appended as premultiplied
 * vertices in pixels, to the last batch if its look matches, or else to a new one. Batches and
 * pieces refer to vertices by index, so the three lists must change together. Between
 * `beginReordering` and `endReordering` drawing goes on as usual; the second call then regroups
 * the batches recorded since the index that the first returned.
 */
#include "engine/render/canvas.hpp"

namespace engine {

namespace {

// Up to two texels a pixel, plain bilinear filtering looks right, is sharper than mipmaps and saves their memory.
constexpr float kMipmapsFrom = 2.2F;

// Scales every channel by the combined alpha, so none exceeds the alpha channel, which is
// `channel(1)`. A red of 0.5 at alpha 0.5 gives a = 127.5, so red is stored as 64 and alpha as
// 128.
Pixel premultiplied(Color color, float alpha) {
    const float a = std::clamp(color.a * alpha, 0.0F, 1.0F) * 255;
    const auto channel = [a](float value) {
        return static_cast<std::uint8_t>(std::lrint(std::clamp(value, 0.0F, 1.0F) * a));
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(1)};
}

// The colour is not compared: each vertex carries its own, so things of different colours can
// share a batch.
bool sameLook(const Paint& a, const Paint& b) {
    return a.texture == b.texture && a.overlay == b.overlay && a.composite == b.composite && a.strength == b.strength &&
           a.brightness == b.brightness;
}

// `shrunk` and `translucent` are not compared, so code that joins two batches must merge those
// flags itself.
bool sameLook(const Batch& a, const Batch& b) {
    return sameLook(a.paint, b.paint) && a.blend == b.blend && a.mask == b.mask && a.clip == b.clip;
}

/// Judged by the areas of one triangle, in the texture and on the canvas.
bool isShrunk(const Texture& texture, const Vertex* triangle) {
    // Both cross products are twice a triangle's area, so the factor cancels. A whole 256 by 256
    // texture on 100 by 100 pixels gives 65536 against 10000 * 4.84 = 48400, so it counts as
    // shrunk. Mirroring flips a sign, hence the absolute values below.
    const float texels = cross(triangle[1].uv - triangle[0].uv, triangle[2].uv - triangle[0].uv) *
                         texture.size().width * texture.size().height;
    const float pixels =
        cross(triangle[1].position - triangle[0].position, triangle[2].position - triangle[0].position);
    return std::abs(texels) > std::abs(pixels) * kMipmapsFrom * kMipmapsFrom;
}

/// An area, and the run of triangles that draws on it.
struct Covered {
    Box area;
    std::ptrdiff_t run = 0;
};

/// What is drawn on `area` may join this run or any later one.
std::ptrdiff_t lastRunUnder(const Box& area, std::span<const Covered> covered) {
    // With no overlap the answer stays 0, which leaves every run open to joining.
    std::ptrdiff_t last = 0;
    for (const Covered& earlier : covered) {
        if (!earlier.area.intersection(area).empty()) last = std::max(last, earlier.run);
    }
    return last;
}

} // namespace

bool drawnShrunk(Size texels, Size pixels) {
    // Only areas count, not single sides: 400 by 100 texels on 100 by 100 pixels is 40000 against
    // 48400, so not shrunk.
    return texels.width * texels.height > pixels.width * pixels.height * kMipmapsFrom * kMipmapsFrom;
}

Canvas::Canvas(int width, int height, Color background, float pixelsPerUnit)
    : list_{.width = width, .height = height, .background = background}, pixelsPerUnit_(pixelsPerUnit) {}

DrawState Canvas::begin(const Transform& transform) const {
    return {.transform = transform, .clip = {0, 0, static_cast<float>(list_.width), static_cast<float>(list_.height)}};
}

void Canvas::rect(const DrawState& state, const Paint& paint, const Box& area, const Box& uv) {
    if (area.empty()) return;
    quad(state, paint,
         {{{{area.xMin, area.yMin}, {uv.xMin, uv.yMin}},
           {{area.xMax, area.yMin}, {uv.xMax, uv.yMin}},
           {{area.xMax, area.yMax}, {uv.xMax, uv.yMax}},
           {{area.xMin, area.yMax}, {uv.xMin, uv.yMax}}}});
}

void Canvas::quad(const DrawState& state, const Paint& paint, const std::array<Corner, 4>& corners) {
    const std::array both{corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]};
    triangles(state, paint, both);
}

void Canvas::triangles(const DrawState& state, const Paint& paint, std::span<const Corner> corners) {
    // `append` relies on this minimum, since it reads the first three new vertices to judge
    // shrinking.
    if (corners.size() < 3 || paint.color.a * state.alpha <= 0) return;
    Box extent;
    for (const Corner& corner : corners) extent.include(corner.position);
    if (!state.transform.apply(extent).intersection(state.clip).empty()) append(state, paint, corners);
}

void Canvas::append(const DrawState& state, const Paint& paint, std::span<const Corner> corners) {
    // Must come before any vertex is added, because a new batch takes the current vertex count as
    // its start.
    Batch& batch = batchFor(state, paint);
    list_.pieces.push_back(
        {static_cast<std::uint32_t>(list_.vertices.size()), static_cast<std::uint32_t>(corners.size())});
    const Pixel solid = premultiplied(paint.color, state.alpha);
    for (const Corner& corner : corners) {
        const Vec2 position = state.transform.apply(corner.position);
        const Pixel color = corner.coverage == 1 ? solid : premultiplied(paint.color, state.alpha * corner.coverage);
        list_.vertices.push_back({position, corner.uv, state.toMask.apply(position), color});
        batch.extent.include(position);
        batch.translucent = batch.translucent || color.a != 255;
    }
    batch.count += corners.size();
    if (paint.texture && !batch.shrunk) {
        // The first triangle of this call decides, and once the flag is set it holds for the whole
        // batch.
        batch.shrunk = isShrunk(*paint.texture, &list_.vertices[list_.vertices.size() - corners.size()]);
    }
}

Batch& Canvas::batchFor(const DrawState& state, const Paint& paint) {
    const Texture* mask = state.mask != nullptr ? state.mask->get() : nullptr;
    // Only the last batch can grow, since its vertices must stay contiguous. A sealed one may not,
    // or drawing inside a reordered group would land in a batch before it.
    if (list_.batches.size() > sealed_) {
        Batch& last = list_.batches.back();
        if (sameLook(last.paint, paint) && last.blend == state.blend && last.mask.get() == mask &&
            last.clip == state.clip) {
            return last;
        }
    }
    return list_.batches.emplace_back(
        Batch{.paint = paint,
              .blend = state.blend,
              .mask = mask != nullptr ? *state.mask : nullptr,
              .clip = state.clip,
              .translucent = mask != nullptr || (paint.texture && !paint.texture->opaque()),
              .first = list_.vertices.size()});
}

std::size_t Canvas::beginReordering() {
    return sealed_ = list_.batches.size();
}

void Canvas::endReordering(std::size_t firstBatch, Overlaps overlaps) {
    if (firstBatch >= list_.batches.size()) return;
    const std::size_t firstVertex = list_.batches[firstBatch].first;
    // Pieces are recorded in vertex order, so a binary search finds the first one of the group.
    const auto firstPiece = std::ranges::lower_bound(list_.pieces, firstVertex, {}, &Piece::first);
    auto piece = firstPiece;

    std::vector<Batch> joined;
    std::vector<std::vector<Vertex>> runs;
    std::vector<std::vector<Piece>> runPieces; // Counted from the start of their run.
    std::vector<Covered> covered;
    for (Batch& batch : std::span(list_.batches).subspan(firstBatch)) {
        const auto vertices = std::span(list_.vertices).subspan(batch.first, batch.count);
        Box area;
        for (const Vertex& vertex : vertices) area.include(vertex.position);
        // Searching from the last overlapped run keeps the painting order. For batches A, B, A,
        // the second A joins the first unless it overlaps B; then it starts a third run. With
        // `Overlaps::Ignore`, `covered` stays empty and it always joins.
        const auto like = std::find_if(joined.begin() + lastRunUnder(area, covered), joined.end(),
                                       [&](const Batch& other) { return sameLook(other, batch); });
        const auto index = static_cast<std::size_t>(like - joined.begin());
        if (like == joined.end()) {
            joined.push_back(batch);
            runs.emplace_back();
            runPieces.emplace_back();
        }
        joined[index].shrunk |= batch.shrunk;
        joined[index].translucent |= batch.translucent;
        joined[index].extent.include(batch.extent);
        for (const std::size_t end = batch.first + batch.count; piece != list_.pieces.end() && piece->first < end;
             ++piece) {
            // Needs the run's size before this batch's vertices are added below. With 12 vertices
            // in the run, a piece 6 into its batch moves to 18.
            const auto moved = static_cast<std::uint32_t>(runs[index].size() + (piece->first - batch.first));
            runPieces[index].push_back({moved, piece->count});
        }
        runs[index].insert(runs[index].end(), vertices.begin(), vertices.end());
        if (overlaps == Overlaps::Keep) covered.push_back({area, static_cast<std::ptrdiff_t>(index)});
    }

    // The runs hold copies of the group's vertices, so the old tail can be cut off and rebuilt in
    // run order.
    list_.batches.resize(firstBatch);
    list_.vertices.resize(firstVertex);
    list_.pieces.erase(firstPiece, list_.pieces.end());
    for (std::size_t i = 0; i < joined.size(); ++i) {
        joined[i].first = list_.vertices.size();
        for (const Piece& moved : runPieces[i]) {
            list_.pieces.push_back({static_cast<std::uint32_t>(joined[i].first + moved.first), moved.count});
        }
        joined[i].count = runs[i].size();
        list_.vertices.insert(list_.vertices.end(), runs[i].begin(), runs[i].end());
        list_.batches.push_back(std::move(joined[i]));
    }
    // Lets the group's last batch take triangles again, while batches before the group stay
    // sealed.
    sealed_ = std::min(sealed_, firstBatch);
}

} // namespace engine
