#pragma once

#include "engine/display/handle.hpp"
#include "engine/input/events.hpp"
#include "engine/time/clock.hpp"

#include <map>

namespace engine {

class DisplayObject;
class Group;

/// Routes what the child does. A touch goes to the object that holds its focus; else to the objects under it, front
/// to back, each group after its children, and last to the stage, until a listener consumes it. A short touch that
/// hardly moved is followed by a tap, which is routed by position on its own.
class Input {
public:
    Input(const Clock& clock, Group& stage) : clock_(clock), stage_(stage) {}

    // What the platform reports.
    void touch(const Touch& touch);
    void wheel(Vec2 position, Vec2 distance);
    void setTilt(float x, float y) { tilt_ = {x, y}; }
    void shake() { onTilt.emit({tilt_.x, tilt_.y, true}); }

    /// Sends this step's tilt reading.
    void advance() { onTilt.emit(tilt_); }

    /// While off, as at the start, only the first finger down counts.
    void setMultitouch(bool on) { multitouch_ = on; }

    /// While held, only fingers that already focus an object are heard, so that a pressed button can still let go.
    void hold(bool held) { held_ = held; }

    /// Null gives the focus back. It ends by itself when the finger lifts or the object is removed.
    void setFocus(int touchId, DisplayObject* object);
    DisplayObject* focusOf(int touchId) const;

    /// Forgets the fingers that focus anything in this part of the tree: nothing more is heard of them.
    void dropTouchesIn(const Group& group);

    /// Makes sure that this touch is not followed by a tap.
    void suppressTap(int touchId);

    /// The objects that input at this point reaches, in the order they would hear it.
    std::vector<DisplayObject*> objectsAt(Vec2 position) const;

    Signal<const Tilt&> onTilt;
    InputSignal<KeyEvent> onKey;

private:
    struct Finger {
        Vec2 start;
        Duration since{};
        bool mayTap = true;
        Handle<DisplayObject> focus;
    };

    void route(const Touch& touch);

    const Clock& clock_;
    Group& stage_;
    std::map<int, Finger> fingers_;
    Tilt tilt_;
    bool multitouch_ = false;
    bool held_ = false;
};

} // namespace engine
