#pragma once

#include "core/prelude.hpp"

namespace pimbella::cooking {

/// What an object does under a finger. Points are in the coordinates of its parent.
struct Drag {
    std::function<bool()> allowed;                       ///< While false, touches are left to what lies beneath.
    std::function<void(Vec2 finger)> onGrab;             ///< It may move the object to another group.
    std::function<void(Vec2 place, Vec2 finger)> onMove; ///< By default the object goes to `place`.
    std::function<void()> onDrop;
};

/// Lets one finger at a time take hold of an object, at the point where it came down.
void makeDraggable(DisplayObject& object, Drag drag);

} // namespace pimbella::cooking
