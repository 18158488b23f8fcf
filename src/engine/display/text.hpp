#pragma once

#include "engine/display/displayobject.hpp"
#include "engine/text/fonts.hpp"

namespace engine {

/// Wrapped and aligned text. It is laid out in content units and rasterised for the size it has on screen.
class Text : public DisplayObject {
public:
    Text(Engine& engine, TextOptions options);

    Color color = kWhite;

    const std::string& text() const { return options_.text; }
    void setText(std::string text);

    /// After the font substitution.
    const TextOptions& options() const { return options_; }
    const TextLayout& layout() const { return layout_; }

    /// Shrinks the text evenly when it is wider than this.
    void fitWidth(float widest);

    Box localBounds() const override { return Box::centred(layout_.size); }
    Description describe() const override { return {.kind = "text", .text = options_.text, .fill = color}; }

protected:
    void draw(Canvas& canvas, const DrawState& state) const override;

private:
    TextOptions options_;
    TextLayout layout_;
    mutable std::vector<TextureRef> pictures_; ///< One a line, at `pixelsPerEm_`.
    mutable int pixelsPerEm_ = 0;
};

} // namespace engine
