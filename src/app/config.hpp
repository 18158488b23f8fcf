#pragma once

#include "engine/base/geometry.hpp"

namespace pimbella {

inline constexpr const char* kAppName = "Pimbella";

/// The content area for a screen of this many pixels: 750 high when the screen is wide, else 1280 wide. It is always
/// in landscape.
engine::Size contentAreaFor(engine::Size pixels);

} // namespace pimbella
