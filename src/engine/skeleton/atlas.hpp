#pragma once

#include "engine/base/geometry.hpp"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace engine {

/// Where one picture lies on an atlas page.
struct AtlasRegion {
    std::size_t page = 0;
    std::array<Vec2, 4> uv; ///< Clockwise from the picture's top-left corner.
    Box kept;               ///< What is left of the picture after trimming, in fractions of its full size.
};

struct Atlas {
    std::vector<std::string> pages; ///< The names of their picture files.
    std::map<std::string, AtlasRegion> regions;
};

/// Throws `FormatError`.
Atlas parseAtlas(std::string_view text);

} // namespace engine
