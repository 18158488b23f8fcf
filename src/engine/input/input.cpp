/*
 * Turns the platform's finger events into touches and taps for display objects. A finger is
 * entered in `fingers_` when it goes down, and events of fingers that are not there are ignored.
 * Each event is routed first; on release the finger is taken out, and only then may a tap follow.
 * Listeners can change focus, hold and fingers while they run, so this state is read again after
 * they have been called.
 */
#include "engine/input/input.hpp"

#include "engine/display/group.hpp"

namespace engine {

namespace {
// Generous: small children press long and wobble.
constexpr float kTapReach = 20;
constexpr Millis kTapTime = 1000ms;
} // namespace

void Input::touch(const Touch& touch) {
    if (touch.began()) {
        // A finger refused here is never entered, so its later moves and release are ignored too,
        // even if the hold ends meanwhile.
        if (held_ || (!multitouch_ && !fingers_.empty())) return;
        if (!fingers_.try_emplace(touch.id, Finger{touch.position, clock_.now()}).second) return;
    }
    const auto finger = fingers_.find(touch.id);
    if (finger == fingers_.end()) return;
    // Wandering off is final: a finger that returns to its start still makes no tap.
    if (distance(finger->second.start, touch.position) > kTapReach) finger->second.mayTap = false;

    route(touch);
    if (!touch.released()) return;

    // Looked up again: a listener may have dropped the finger or suppressed its tap.
    const auto lifted = fingers_.extract(touch.id);
    // Empty means that a listener dropped the finger during routing. Cancelled touches make no
    // tap.
    if (lifted.empty() || held_ || touch.phase != Phase::Ended) return;
    if (!lifted.mapped().mayTap || clock_.now() - lifted.mapped().since > kTapTime) return;
    for (DisplayObject* object : objectsAt(touch.position)) {
        if (held_ || object->taps_.emit({touch.position})) return;
    }
}

void Input::route(const Touch& touch) {
    // Comes before the check of `held_`, so a focused object still gets its release during a hold.
    if (DisplayObject* focus = focusOf(touch.id)) {
        focus->touches_.emit(touch);
        return;
    }
    for (DisplayObject* object : objectsAt(touch.position)) {
        if (held_ || object->touches_.emit(touch)) return;
    }
}

void Input::wheel(Vec2 position, Vec2 distance) {
    if (held_) return;
    for (DisplayObject* object : objectsAt(position)) {
        if (object->wheel(distance)) return;
    }
}

std::vector<DisplayObject*> Input::objectsAt(Vec2 position) const {
    std::vector<DisplayObject*> hits;
    // The stage is added as the last listener unless the hit test reports that it is finished.
    if (!stage_.hitTest(position, hits)) hits.push_back(&stage_);
    return hits;
}

void Input::setFocus(int touchId, DisplayObject* object) {
    const auto finger = fingers_.find(touchId);
    if (finger != fingers_.end()) finger->second.focus = object;
}

DisplayObject* Input::focusOf(int touchId) const {
    const auto finger = fingers_.find(touchId);
    return finger == fingers_.end() ? nullptr : finger->second.focus.get();
}

void Input::dropTouchesIn(const Group& group) {
    // Fingers without a focus stay, even when they are over this group.
    std::erase_if(fingers_,
                  [&](const auto& finger) { return finger.second.focus && finger.second.focus->isInside(group); });
}

void Input::suppressTap(int touchId) {
    const auto finger = fingers_.find(touchId);
    if (finger != fingers_.end()) finger->second.mayTap = false;
}

} // namespace engine
