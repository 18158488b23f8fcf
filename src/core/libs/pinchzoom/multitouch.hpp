#pragma once

#include "core/libs/pinchzoom/pinchlib.hpp"

namespace pimbella {

struct MultitouchEvent {
    Phase phase = Phase::Began;   ///< A finger came down, moved or lifted; never `Cancelled`.
    std::vector<TouchPoint> list; ///< The fingers that are on the object now, in the order they came down.
};

/// Turns the separate touches on an object into one stream of events that carry all its fingers. Each finger is
/// followed by an unseen marker, which holds its focus.
///
/// In a simulator the markers show, and stay where they are let go until they are tapped, so that one pointer can
/// stand in for several fingers.
class Multitouch {
public:
    explicit Multitouch(DisplayObject& target) : target(target), trackGroup(target.engine().stage) {}

    Signal<const MultitouchEvent&> onMultitouch;

    /// Where markers go from now on; at first the stage.
    void setTrackGroup(Group& group) { trackGroup = group; }

    std::vector<TouchPoint> list() const;

private:
    class Marker;
    friend Multitouch& activeMultitouch(DisplayObject& object);

    void addMarker(const Touch& touch);
    bool onMarkerTouch(Marker& marker, const Touch& touch);
    void removeMarker(Marker& marker);
    void report(Phase phase) { onMultitouch.emit({phase, list()}); }
    bool simulated() const { return target.engine().device.isSimulator(); }

    DisplayObject& target;
    Handle<Group> trackGroup;
    std::vector<Handle<Marker>> markers;
    int lastParkedId = 0;
};

/// From now on the object consumes every touch that reaches it. The tracker lives as long as the object.
Multitouch& activeMultitouch(DisplayObject& object);

} // namespace pimbella
