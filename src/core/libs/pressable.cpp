/*
 * Gives objects the feel of a button: squash on press, spring back on release, then the action.
 * The touch listener itself keeps the state between touches, namely the delayed action that may be
 * pending. The overload with sounds only wraps onRelease, so the tap is heard before the caller's
 * own handler and the action.
 */
#include "core/libs/pressable.hpp"

#include "core/soundmanager.hpp"

namespace pimbella {

void makePressable(DisplayObject& object, Press press) {
    object.onTouch([&object, press = std::move(press), pending = Connection{}](const Touch& touch) mutable {
        if (press.enabled && !press.enabled()) return false;
        if (touch.began()) {
            object.takeFocus(touch);
            // A spring back still running from the last press would pull against the squash.
            object.cancelTweens().setScale(press.squash.x, press.squash.y);
            pending.cancel();
            if (press.onPress) press.onPress();
        } else if (touch.released() && object.hasFocus(touch)) {
            // The focus taken at the press brings the release here even if the finger has slid off
            // the object.
            object.releaseFocus(touch);
            springBack(object, press.springTime);
            if (press.onRelease) press.onRelease();
            if (!press.action) return true;
            pending.cancel(); // of another finger on the same button
            if (press.actionDelay > 0ms) {
                pending = object.after(press.actionDelay, [&object, action = press.action] {
                    if (object.reachable()) action();
                });
            } else {
                press.action();
            }
        }
        return true;
    });
}

void makePressable(DisplayObject& object, SoundManager& sounds, Press press) {
    press.onRelease = [&sounds, then = std::move(press.onRelease)] {
        sounds.playFX("tap");
        if (then) then();
    };
    makePressable(object, std::move(press));
}

void springBack(DisplayObject& object, Millis time, float scale) {
    object.tween({.scale = scale, .time = time, .ease = outElastic});
}

} // namespace pimbella
