#pragma once

#include "core/prelude.hpp"

namespace pimbella {

/// The space of the layouts. It is centred on the screen, which shows at least its middle 1280 x 750.
inline constexpr Size kDesignArea{1332, 960};
inline constexpr Vec2 kDesignCentre{666, 480};

/// The width of each side bar: half of what the screen has beyond the design area.
constexpr float wideScreenCorrection(Size screen) {
    return std::max(0.0F, (screen.width - kDesignArea.width) / 2);
}

/// Where the design area's top-left corner lies on the screen.
constexpr Vec2 designOrigin(Size screen) {
    return {(screen.width - kDesignArea.width) / 2, (screen.height - kDesignArea.height) / 2};
}

/// The screen's edges in design-area coordinates, side bars included.
constexpr Box screenEdges(Size screen) {
    return Box::centred(screen, kDesignCentre);
}

/// The edges of what can be seen, between the side bars, in design-area coordinates.
constexpr Box deviceEdges(Size screen) {
    return Box::centred({std::min(screen.width, kDesignArea.width), screen.height}, kDesignCentre);
}

// Place an object of a layer at a distance from an edge of what can be seen.
void fromDeviceTop(DisplayObject& object, float distance);
void fromDeviceBottom(DisplayObject& object, float distance);
void fromDeviceLeft(DisplayObject& object, float distance);
void fromDeviceRight(DisplayObject& object, float distance);

} // namespace pimbella
