/*
 * Turns touches into grab, move and drop calls, with the object's focus deciding which finger
 * counts.
 */
#include "specialgames/happycooking/draggable.hpp"

namespace pimbella::cooking {

void makeDraggable(DisplayObject& object, Drag drag) {
    object.onTouch([&object, drag = std::move(drag), holder = Touch{}, grip = Vec2{}](const Touch& touch) mutable {
        const auto finger = [&] { return object.parent()->contentToLocal(touch.position); };
        if (touch.began()) {
            // While one finger holds the object, a second is swallowed without starting a new
            // grab.
            if (object.hasFocus(holder)) return true;
            if (drag.allowed && !drag.allowed()) return false;
            holder = touch;
            object.takeFocus(touch);
            if (drag.onGrab) drag.onGrab(finger());
            // Measured after onGrab, which may change the object's parent and position; finger()
            // looks up the parent anew on each call.
            grip = finger() - object.position();
        } else if (!object.hasFocus(touch)) {
            return false;
        } else if (touch.released()) {
            object.releaseFocus(touch);
            if (drag.onDrop) drag.onDrop();
        } else if (drag.onMove) {
            drag.onMove(finger() - grip, finger());
        } else {
            object.moveTo(finger() - grip);
        }
        return true;
    });
}

} // namespace pimbella::cooking
