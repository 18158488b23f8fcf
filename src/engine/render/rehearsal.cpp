/*
 * Records a fixed set of small draw lists up front, each on a canvas of its own, and gives them
 * out in order. Between them they vary the sides of the picture, its size on screen, brightness,
 * mask and blend.
 */
#include "engine/render/rehearsal.hpp"

#include "engine/render/canvas.hpp"

#include <functional>

namespace engine {

namespace {

/// Mesa has code of its own for each side that is a power of two.
constexpr int kSides[] = {16, 12};
constexpr int kTargetSide = 16;

constexpr Box kFullSize{0, 0, 16, 16};
constexpr Box kShrunk{0, 0, 2, 2};
constexpr Color kFaintest{0, 0, 0, 0.001F};

DrawList slice(const std::function<void(Canvas&, const DrawState&)>& draw) {
    Canvas canvas(kTargetSide, kTargetSide, kClear, 1);
    draw(canvas, canvas.begin({}));
    return canvas.finish();
}

} // namespace

Rehearsal::Rehearsal() {
    std::vector<TextureRef> clearPictures;
    for (const int width : kSides) {
        for (const int height : kSides) clearPictures.push_back(Texture::fromBitmap({width, height}));
    }
    // Two areas by four pictures make eight slices; the brightness, the mask and the two blends
    // below bring the total to twelve.
    for (const Box& area : {kFullSize, kShrunk}) {
        for (const TextureRef& picture : clearPictures) {
            slices_.push_back(
                slice([&](Canvas& canvas, const DrawState& plain) { canvas.rect(plain, {.texture = picture}, area); }));
        }
    }

    // The last picture is the 12 by 12 one, so neither of its sides is a power of two.
    const TextureRef& picture = clearPictures.back();
    slices_.push_back(slice([&](Canvas& canvas, const DrawState& plain) {
        canvas.rect(plain, {.texture = picture, .brightness = -1}, kFullSize);
    }));
    const TextureRef mask = Texture::maskFrom({12, 12});
    slices_.push_back(slice([&](Canvas& canvas, DrawState masked) {
        masked.mask = &mask;
        canvas.rect(masked, {.texture = picture}, kFullSize);
    }));
    for (const Blend blend : {Blend::Normal, Blend::Add}) {
        slices_.push_back(slice([&](Canvas& canvas, DrawState blended) {
            blended.blend = blend;
            canvas.rect(blended, {.color = kFaintest}, kFullSize);
        }));
    }
}

std::optional<DrawList> Rehearsal::next() {
    if (done()) return std::nullopt;
    // The slice is moved out and the index goes past it, so each can be had only once.
    return std::move(slices_[next_++]);
}

} // namespace engine
