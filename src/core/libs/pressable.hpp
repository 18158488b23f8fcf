#pragma once

#include "core/prelude.hpp"

namespace pimbella {

class SoundManager;

/// How a button answers a finger. The defaults are the app's usual style.
struct Press {
    Vec2 squash{0.8F, 0.7F};
    Millis springTime = 1000ms;
    Millis actionDelay = 0ms;        ///< A new press within this time cancels the action.
    std::function<bool()> enabled;   ///< While false, touches are left to what lies beneath.
    std::function<void()> onPress;   ///< As the finger comes down.
    std::function<void()> onRelease; ///< As it lifts, wherever that is.
    std::function<void()> action;
};

/// Makes an object squash under a finger and spring back when let go. It consumes its touches, but not taps.
///
/// A delayed action is dropped when the time comes and the object could no longer be touched: it was hidden, or an
/// overlay opened over it. The child meant what was on screen when they pressed.
void makePressable(DisplayObject& object, Press press);

/// The same, with the sound manager's "tap" on release.
void makePressable(DisplayObject& object, SoundManager& sounds, Press press);

/// Lets an object spring back to a scale.
void springBack(DisplayObject& object, Millis time, float scale = 1);

} // namespace pimbella
