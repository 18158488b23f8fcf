/*
 * Gives each touch that begins on the object a marker of its own, which takes the focus and so
 * receives the rest of that touch. Every change ends in report, which reads the positions back
 * from the markers. On a device a marker goes when its finger lifts; in a simulator it stays until
 * it is tapped.
 */
#include "core/libs/pinchzoom/multitouch.hpp"

namespace pimbella {

class Multitouch::Marker : public Circle {
public:
    Marker(Engine& engine, DisplayObject& target, int id) : Circle(engine, 25), id(id) {
        fill.color = {1, 0, 0};
        setStroke(5, {0, 0, 1});
        alpha = engine.device.isSimulator() ? 0.5F : 0;
        // At alpha 0 it must still be found by touches.
        hitTestable = true;
        // It lies outside its target, so it does not go with it by itself.
        everyFrame([this, followed = Handle(target)] {
            if (!followed) remove();
        });
    }

    void follow(const Touch& touch) { moveTo(parent()->contentToLocal(touch.position)); }

    int id;
    bool pressedAgain = false;
};

Multitouch& activeMultitouch(DisplayObject& object) {
    object.engine().log.print("multitouchListener\t{}", object.name);
    const auto tracker = std::make_shared<Multitouch>(object);
    object.keep(tracker);
    // The plain reference holds because the object keeps the tracker alive.
    object.onTouch([&self = *tracker](const Touch& touch) {
        if (touch.began()) self.addMarker(touch);
        return true;
    });
    return *tracker;
}

std::vector<TouchPoint> Multitouch::list() const {
    std::vector<TouchPoint> points;
    for (const Handle<Marker>& marker : markers) {
        if (marker) points.push_back({marker->contentPosition(), marker->id});
    }
    return points;
}

void Multitouch::addMarker(const Touch& touch) {
    // The handle is empty once the group is gone, and markers then go to the stage.
    Group& group = trackGroup ? *trackGroup : target.engine().stage;
    auto& marker = group.add<Marker>(target, touch.id);
    marker.follow(touch);
    marker.takeFocus(touch);
    marker.onTouch(target, [this, &marker](const Touch& next) { return onMarkerTouch(marker, next); });
    if (simulated()) {
        marker.onTap(target, [this, &marker](const Tap&) {
            removeMarker(marker);
            return marker.pressedAgain; // The click that made the marker is also an ordinary tap.
        });
    }
    markers.emplace_back(marker);
    report(Phase::Began);
}

bool Multitouch::onMarkerTouch(Marker& marker, const Touch& touch) {
    // A parked marker that is pressed again takes the new touch but keeps its own negative id, so
    // the list still shows it as the same finger.
    if (simulated() && touch.began()) {
        marker.takeFocus(touch);
        marker.pressedAgain = true;
    }
    if (!marker.hasFocus(touch)) return false; // Another finger, close by.

    marker.follow(touch);
    if (touch.released() && !simulated()) {
        removeMarker(marker);
        return true;
    }
    report(Phase::Moved);
    // The pointer's next touch has the same id again.
    if (touch.released() && marker.id == touch.id) marker.id = --lastParkedId;
    return true;
}

void Multitouch::removeMarker(Marker& marker) {
    marker.remove();
    // An empty handle stands for a marker that is gone, so this drops the one just removed and any
    // that vanished with their group. It comes before the report, whose list then holds only the
    // fingers that remain.
    std::erase(markers, Handle<Marker>());
    report(Phase::Ended);
}

} // namespace pimbella
