/*
 * Sends a fixed series of nearly invisible rectangles to the canvas: pictures of several sizes,
 * then brightness, a mask and the blend modes. The constructor makes the textures once, and each
 * draw uses them again.
 */
#include "engine/display/rehearsal.hpp"

#include "engine/render/canvas.hpp"

namespace engine {

namespace {

/// Mesa has code of its own for each side that is a power of two.
constexpr int kSides[] = {16, 12};

constexpr Box kFullSize{0, 0, 16, 16};
// Draws a side of 16 at an eighth of its size, so that shrinking is met as well as full size.
constexpr Box kShrunk{0, 0, 2, 2};
// Not quite zero, yet less than half a step of an 8-bit channel.
constexpr Color kFaintest{0, 0, 0, 0.001F};

} // namespace

Rehearsal::Rehearsal(Engine& engine) : DisplayObject(engine), mask_(Texture::maskFrom({12, 12})) {
    for (const int width : kSides) {
        for (const int height : kSides) clearPictures_.push_back(Texture::fromBitmap({width, height}));
    }
}

void Rehearsal::draw(Canvas& canvas, const DrawState& /*state*/) const {
    // Starts from a fresh state instead of the one passed in, so the transform and clip of the
    // parents have no effect here.
    const DrawState plain = canvas.begin({});
    for (const Box& area : {kFullSize, kShrunk}) {
        for (const TextureRef& picture : clearPictures_) canvas.rect(plain, {.texture = picture}, area);
    }

    const TextureRef& picture = clearPictures_.back();
    canvas.rect(plain, {.texture = picture, .brightness = -1}, kFullSize);
    DrawState masked = plain;
    masked.mask = &mask_;
    canvas.rect(masked, {.texture = picture}, kFullSize);
    DrawState blended = plain;
    for (const Blend blend : {Blend::Normal, Blend::Add}) {
        blended.blend = blend;
        canvas.rect(blended, {.color = kFaintest}, kFullSize);
    }
}

} // namespace engine
