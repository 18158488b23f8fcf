#pragma once

#include <optional>
#include <string>

namespace engine {

enum class Align { Left, Centre, Right };

struct TextOptions {
    std::string text;              ///< UTF-8; a line feed starts a new line.
    std::string font;              ///< A name of the font table; any other name gives the default font.
    std::optional<float> fontSize; ///< Units to the em; `kDefaultFontSize` when not given.
    float width = 0;               ///< Lines wrap at this width; 0 leaves the text as wide as its longest line.
    Align align = Align::Left;
    bool forceOriginalFont = false; ///< Asks the font substitution to leave this text alone.

    static constexpr float kDefaultFontSize = 14;
    float size() const { return fontSize.value_or(kDefaultFontSize); }
};

} // namespace engine
