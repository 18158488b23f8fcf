/*
 * Turns SDL's mouse, wheel and finger events into touches and scrolling in content coordinates.
 * Buttons, motion and fingers each become a source, a phase and a position, and meet in `report`,
 * which numbers the touches that are down and passes them on. The wheel goes straight to the
 * input, at the place where the mouse was last seen.
 */
#include "engine/platform/pointers.hpp"

#include "engine/engine.hpp"
#include "engine/platform/window.hpp"

#include <SDL.h>

#include <utility>

namespace engine {
namespace {

constexpr float kUnitsPerNotch = 60;

} // namespace

void Pointers::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return mouse(event.button.state == SDL_PRESSED ? Phase::Began : Phase::Ended, event.button.which,
                         event.button.x, event.button.y);
        case SDL_MOUSEMOTION: return mouse(Phase::Moved, event.motion.which, event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL:
            return engine_.input.wheel(mousePosition_,
                                       Vec2{-event.wheel.preciseX, event.wheel.preciseY} * kUnitsPerNotch);
        case SDL_FINGERDOWN: return finger(Phase::Began, event);
        case SDL_FINGERMOTION: return finger(Phase::Moved, event);
        case SDL_FINGERUP: return finger(Phase::Ended, event);
        default: return;
    }
}

void Pointers::cancelAll() {
    // The map is emptied before the first cancel is sent, so a call that comes back here meanwhile
    // finds nothing left to cancel.
    for (const auto& [source, touch] : std::exchange(down_, {})) {
        engine_.input.touch({Phase::Cancelled, touch.position, touch.id});
    }
}

void Pointers::mouse(Phase phase, std::uint32_t which, int x, int y) {
    if (which == SDL_TOUCH_MOUSEID) return; // The echo of a finger.
    const Size window = engine_.screen.window().pointSize();
    // Kept even with no button down, when `report` drops the motion, because the wheel needs it.
    mousePosition_ = fractionToContent({static_cast<float>(x) / window.width, static_cast<float>(y) / window.height});
    report({SDL_MOUSE_TOUCHID, 0}, phase, mousePosition_);
}

void Pointers::finger(Phase phase, const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(finger.touchId);
    const bool trackpad = type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
    if (trackpad || finger.touchId == SDL_MOUSE_TOUCHID) return; // Heard as the mouse.
    report({finger.touchId, finger.fingerId}, phase, fractionToContent({finger.x, finger.y}));
}

void Pointers::report(Source source, Phase phase, Vec2 position) {
    // A repeated press keeps the touch's id but still uses up a number, so ids rise with gaps.
    if (phase == Phase::Began) down_.try_emplace(source, Touch{.id = ++lastId_});
    const auto found = down_.find(source);
    if (found == down_.end()) return;
    // A copy, because the entry may be erased before the input hears of the touch.
    const Touch touch = found->second = {phase, position, found->second.id};
    if (touch.released()) down_.erase(found);
    engine_.input.touch(touch);
}

// In a window 400 points and 800 pixels wide, a mouse at x = 100 is a fraction of 0.25, so pixel
// 200.
Vec2 Pointers::fractionToContent(Vec2 fractionOfWindow) const {
    const Size pixels = engine_.screen.pixelSize();
    return engine_.screen.pixelToContent({fractionOfWindow.x * pixels.width, fractionOfWindow.y * pixels.height});
}

} // namespace engine
