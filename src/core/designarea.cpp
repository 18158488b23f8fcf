/*
 * Places objects against the visible edges, which are worked out from the screen's size at the
 * call; a later change of size moves nothing.
 */
#include "core/designarea.hpp"

namespace pimbella {

namespace {
Box edgesFor(const DisplayObject& object) {
    return deviceEdges(object.engine().screen.size());
}
} // namespace

void fromDeviceTop(DisplayObject& object, float distance) {
    // On a screen 750 high the top edge is 480 - 375 = 105, so a distance of 20 gives y = 125.
    object.y = edgesFor(object).yMin + distance;
}

void fromDeviceBottom(DisplayObject& object, float distance) {
    object.y = edgesFor(object).yMax - distance;
}

void fromDeviceLeft(DisplayObject& object, float distance) {
    object.x = edgesFor(object).xMin + distance;
}

void fromDeviceRight(DisplayObject& object, float distance) {
    object.x = edgesFor(object).xMax - distance;
}

} // namespace pimbella
