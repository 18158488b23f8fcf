/*
 * Slides a panel and the table together between two stops, and turns touches on a handle into
 * opening and closing. pVisible changes as a slide starts, so it tells where the panel is heading,
 * not where it is.
 */
#include "specialgames/happycooking/hub/slidingpanel.hpp"

#include "engine/display/shapes.hpp"

namespace pimbella::cooking {

namespace {
constexpr Millis kSlideTime = 300ms;
constexpr float kSwipe = 100;
} // namespace

SlidingPanel::SlidingPanel(Engine& engine, DisplayObject& table, Track track)
    : Group(engine), table(table), track(track) {
    x = track.pHiddenPosition;
}

void SlidingPanel::show() {
    // Comes before the slide: a listener that hides another panel sends the same table back to 0,
    // and the slide below then replaces that tween with this panel's shift.
    onWillShow.emit();
    pVisible = true;
    slide(track.pVisiblePosition, track.tableShift, outQuad);
}

void SlidingPanel::hide(Animated animated) {
    pVisible = false;
    if (animated == Animated::Yes) return slide(track.pHiddenPosition, 0, inQuad);
    cancelTweens().x = track.pHiddenPosition;
    table.cancelTweens().x = 0;
}

void SlidingPanel::toggle() {
    if (pVisible) return hide(Animated::Yes);
    show();
}

void SlidingPanel::slide(float to, float tableTo, Easing ease) {
    cancelTweens().tween({.x = to, .time = kSlideTime, .ease = ease});
    table.cancelTweens().tween({.x = tableTo, .time = kSlideTime, .ease = ease});
}

void SlidingPanel::addHandle(Size size, Vec2 at) {
    Rect& handle = addHitArea(size, at);
    handle.onTouch([this, &handle](const Touch& touch) { return onHandleTouch(handle, touch); });
    handle.whenTapped([this] { toggle(); });
}

bool SlidingPanel::onHandleTouch(DisplayObject& handle, const Touch& touch) {
    if (touch.began()) {
        handle.takeFocus(touch);
        grip = touch.position.x - x;
        return true;
    }
    if (!handle.hasFocus(touch)) return false;

    // The hidden position may lie on either side of the visible one, but std::clamp needs its
    // bounds in order.
    const auto [leftmost, rightmost] = std::minmax(track.pHiddenPosition, track.pVisiblePosition);
    if (touch.moved()) x = std::clamp(touch.position.x - grip, leftmost, rightmost);
    // With a hidden position of 1000 and a visible one of 600, 890 counts as pulled out and 900
    // does not.
    const bool pulledOut = std::abs(x - track.pHiddenPosition) > kSwipe;
    if (touch.moved() && pulledOut) {
        handle.releaseFocus(touch);
        engine().input.suppressTap(touch.id); // Or a wobbly tap on an open panel would close it and open it again.
        toggle();
    } else if (touch.released() && !pulledOut) {
        hide(Animated::Yes);
    }
    return true;
}

} // namespace pimbella::cooking
