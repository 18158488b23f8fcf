/*
 * Draws a texture in a box centred on the object's own origin. Moved corners lead to a grid of
 * small quads, a slanted opaque picture is filled as a polygon, and anything else becomes one
 * rectangle around the inked part of the picture. Without a texture nothing is drawn and the
 * bounds are empty.
 */
#include "engine/display/image.hpp"

#include "engine/engine.hpp"
#include "engine/render/paths.hpp"

namespace engine {

namespace {
// Two triangles alone would put a kink along the diagonal of a distorted picture.
constexpr int kDistortionCells = 6;
} // namespace

Image::Image(Engine& engine, const FileRef& file, Size size) : DisplayObject(engine), size_(size) {
    setPicture(file);
}

Image::Image(Engine& engine, TextureRef picture, Size size)
    : DisplayObject(engine), fill{.texture = std::move(picture)}, size_(size) {}

// The picture is used as given and the file is not loaded; its name is only kept for describe.
Image::Image(Engine& engine, const FileRef& file, TextureRef picture, Size size)
    : Image(engine, std::move(picture), size) {
    file_ = file.name;
}

void Image::setPicture(const FileRef& file) {
    fill.texture = engine().textures.load(file);
    // The name is kept even when no texture came back, so describe can still tell which file was
    // meant.
    file_ = file.name;
}

Description Image::describe() const {
    return {.kind = "image", .file = file_, .fill = fill.color};
}

void Image::draw(Canvas& canvas, const DrawState& state) const {
    if (!loaded()) return;
    if (cornerOffsets != std::array<Vec2, 4>{}) return drawDistorted(canvas, state);

    const Box bounds = localBounds();
    if (state.transform.b != 0 && fill.texture->opaque()) {
        // No transparent margin of its own hides the stairs of a slanted edge.
        const std::array ring{bounds.pointAt(kTopLeft), bounds.pointAt(kTopRight), bounds.pointAt(kBottomRight),
                              bounds.pointAt(kBottomLeft)};
        constexpr std::array<std::size_t, 6> kHalves{0, 1, 2, 0, 2, 3};
        // The transform turns local units into picture coordinates: at a width of 200, x from -100
        // to 100 becomes 0 to 1.
        return fillRing(canvas, state, fill, ring, kHalves, {1 / size_.width, 0, 0, 1 / size_.height, 0.5F, 0.5F});
    }
    // Ink is measured in fractions of the picture. At a width of 200, ink that starts at 0.25 is
    // drawn from x = -50, and the empty margin costs no pixels.
    const Box& ink = fill.texture->inked();
    canvas.rect(state, fill, Transform{size_.width, 0, 0, size_.height, bounds.xMin, bounds.yMin}.apply(ink), ink);
}

void Image::drawDistorted(Canvas& canvas, const DrawState& state) const {
    // Blends the four corner offsets by their distance, down both sides and then across. Moving
    // one corner by 12 shifts the middle by 3. Neighbouring cells work out their shared corners
    // from the same column and row, so no gaps open between them.
    const auto corner = [&](int column, int row) {
        const Vec2 uv = Vec2{static_cast<float>(column), static_cast<float>(row)} / kDistortionCells;
        const Vec2 left = cornerOffsets[0] * (1 - uv.y) + cornerOffsets[1] * uv.y;
        const Vec2 right = cornerOffsets[3] * (1 - uv.y) + cornerOffsets[2] * uv.y;
        return Corner{localBounds().pointAt(uv) + left * (1 - uv.x) + right * uv.x, uv};
    };
    for (int row = 0; row < kDistortionCells; ++row) {
        for (int column = 0; column < kDistortionCells; ++column) {
            canvas.quad(
                state, fill,
                {corner(column, row), corner(column + 1, row), corner(column + 1, row + 1), corner(column, row + 1)});
        }
    }
}

} // namespace engine
