#pragma once

#include "engine/base/geometry.hpp"
#include "engine/render/bitmap.hpp"

namespace engine {

/// The outer outline of the largest opaque patch of a picture, clockwise and in pixels from its top-left corner, as
/// evenly spaced points about `spacing` apart. Empty when nothing is opaque.
std::vector<Vec2> traceOutline(const Bitmap& bitmap, float spacing);

} // namespace engine
