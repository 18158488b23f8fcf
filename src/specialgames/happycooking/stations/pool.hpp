#pragma once

#include "core/prelude.hpp"
#include "engine/display/shapes.hpp"

namespace pimbella::cooking {

/// The look of a hot liquid's surface: the water of the pot, or the oil of the fryer.
struct Pool {
    const char* mask;
    Vec2 centre; ///< Of the mask, from the centre of the screen.
    int strips;
    Color color;

    int smallestBubble; ///< The largest has twice this radius.
    Color bubbleFill;
    Color bubbleRim;
    float rimWidth;
};

/// The surface in slices, from the far side to the near one, so that what floats can be sorted in between.
std::vector<Rect*> addSurface(Group& parent, const Pool& pool);

/// One frame's new bubbles, each at a spot of its own. They swell, shrink and remove themselves.
std::vector<Circle*> addBubbles(Group& parent, const Pool& pool, const std::function<Vec2()>& drawSpot);

} // namespace pimbella::cooking
