#pragma once

#include "engine/base/color.hpp"

#include <memory>

namespace engine {

class Texture;

/// How something is combined with what is already on screen.
enum class Blend { Normal, Add, Multiply, Screen };

/// How an overlay picture is combined with the picture under it. The picture's own transparency is kept.
enum class Composite { Average, Multiply, Darken };

/// What a surface is filled with: a colour, or a picture tinted by that colour, with optional effects.
struct Paint {
    Color color;
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Texture> overlay;
    Composite composite = Composite::Darken;
    float strength = 0;   ///< Of the overlay, from 0 (unseen) to 1.
    float brightness = 0; ///< Added to red, green and blue: from -1 (black) to 1 (white).
};

} // namespace engine
