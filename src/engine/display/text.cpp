/*
 * Draws text as one textured rectangle a line, from pictures that are made only when needed. The
 * constructor and `setText` lay the text out in content units; `draw` then picks a resolution for
 * the current zoom and rasterises the lines if it differs from the last one. The pictures and
 * `pixelsPerEm_` are a cache that `draw` updates although it is const, so code that replaces the
 * layout must also reset `pixelsPerEm_`.
 */
#include "engine/display/text.hpp"

#include "engine/engine.hpp"
#include "engine/render/canvas.hpp"

namespace engine {

namespace {

// A little finer than the screen, so that letters stay crisp when they fall between pixels.
constexpr float kOversampling = 1.5F;
constexpr float kLargestEm = 512;

/// Zooming changes the resolution in steps, and squashing not at all: neither rasterises on every frame.
int pixelsPerEmFor(float fontSize, float pixelsPerUnit, float magnification) {
    const float zoom = std::max(magnification / pixelsPerUnit, 1.0F);
    // Rounds down to half powers of two: a zoom of 3 becomes 2.83, so a font of 20 at 1 pixel a
    // unit gets 84 pixels an em. The loss stays below 1.42, which the oversampling covers.
    const float stepped = std::exp2(std::floor(std::log2(zoom) * 2) / 2);
    return static_cast<int>(std::clamp(fontSize * pixelsPerUnit * stepped * kOversampling, 1.0F, kLargestEm));
}

float shareOnTheLeft(Align align) {
    switch (align) {
        case Align::Left: return 0;
        case Align::Centre: return 0.5F;
        case Align::Right: return 1;
    }
    return 0;
}

} // namespace

Text::Text(Engine& engine, TextOptions options) : DisplayObject(engine), options_(std::move(options)) {
    if (engine.fonts.substitution) engine.fonts.substitution(options_);
    layout_ = engine.fonts.layOut(options_);
}

void Text::setText(std::string text) {
    options_.text = std::move(text);
    layout_ = engine().fonts.layOut(options_);
    // No wanted size is below 1, so 0 forces new pictures at the next draw.
    pixelsPerEm_ = 0;
}

void Text::fitWidth(float widest) {
    setScale(width() > widest ? widest / width() : 1);
}

void Text::draw(Canvas& canvas, const DrawState& state) const {
    const Box bounds = localBounds();
    if (state.transform.apply(bounds).intersection(state.clip).empty()) return;

    const int wanted = pixelsPerEmFor(options_.size(), canvas.pixelsPerUnit(), state.transform.magnification());
    if (wanted != pixelsPerEm_) {
        pixelsPerEm_ = wanted;
        pictures_.clear();
        for (const TextLine& line : layout_.lines)
            pictures_.push_back(engine().fonts.picture(*layout_.face, line.text, wanted));
    }

    const float unitsPerPixel = options_.size() / static_cast<float>(wanted);
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        // A line without a picture keeps its place in the list, because `i` also picks its width
        // and height.
        if (!pictures_[i]) continue;
        const float lineWidth = layout_.lines[i].width;
        const float left = bounds.xMin + (bounds.width() - lineWidth) * shareOnTheLeft(options_.align);
        const float top = bounds.yMin + layout_.lineHeight * static_cast<float>(i);
        canvas.rect(state, {.color = color, .texture = pictures_[i]},
                    {left, top, left + lineWidth, top + pictures_[i]->size().height * unitsPerPixel});
    }
}

} // namespace engine
