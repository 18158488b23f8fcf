/*
 * Turns touches and wheel turns into the position of a content group behind a clipped window. Two
 * ScrollAxis objects own the offsets, and place() derives the content's position from them. Where
 * a finger moves the view, measure() comes before the axes move, since they clamp and stretch
 * against their ranges. Once a frame, advance() either samples the held finger's speed or lets
 * both axes coast, not both.
 */
#include "engine/widgets/scrollview.hpp"

#include "engine/engine.hpp"

namespace engine {

namespace {
// A finger that stays this close to where it came down is still tapping.
constexpr float kWobble = 14;
} // namespace

ScrollView::ScrollView(Engine& engine, const ScrollViewOptions& options)
    : Group(engine), options_(options), content_(addGroup()) {
    anchorChildren = true;
    clip = Box::centred(options.size);
    content_.moveTo(restingPosition());
    if (options.background) addRect(options.size, {}, *options.background).toBack();

    // A pane in front sees every touch before the content can consume it, and makes the empty space touchable.
    addHitArea(options.size).onTouch([this](const Touch& touch) {
        if (touch.began()) catchCoasting(touch);
        return false;
    });
    onTouch([this](const Touch& touch) { return handle(touch); });
    everyFrame([this] { advance(); });
}

void ScrollView::catchCoasting(const Touch& touch) {
    // Asked before the halts, which zero the speed that coasting() reads.
    if (across_.coasting() || down_.coasting()) engine().input.suppressTap(touch.id);
    across_.halt();
    down_.halt();
}

void ScrollView::takeOver(const Touch& touch) {
    // A released touch sends no later move to follow, so it is not taken.
    if (touch.released() || !grab(touch)) return;
    // Skips the wobble test in follow(): the next move scrolls at once, however short.
    finger_->scrolling = true;
    engine().input.suppressTap(touch.id);
    onScroll.emit();
}

bool ScrollView::handle(const Touch& touch) {
    if (touch.began()) {
        if (!grab(touch)) return false;
        onScroll.emit();
        return true;
    }
    if (!finger_ || finger_->id != touch.id) return false;
    // The release may carry a last move, so it is followed before the finger is forgotten.
    follow(touch);
    if (touch.released()) finger_.reset();
    return true;
}

bool ScrollView::grab(const Touch& touch) {
    // One finger holds the view at a time. A finger that lost the focus no longer counts as held,
    // so it cannot block a new one.
    if (options_.locked || removed() || (held() && finger_->id != touch.id)) return false;
    takeFocus(touch);
    finger_ = Finger{touch.id, contentToLocal(touch.position)};
    return true;
}

void ScrollView::follow(const Touch& touch) {
    const Vec2 position = contentToLocal(touch.position);
    // Last minus current: a finger going from x 100 to 80 gives +20, and the content moves 20 to
    // the left. Up to the wobble limit `last` stays put, so slow moves add up.
    const Vec2 distance = alongAxes(finger_->last - position);
    if (options_.locked || (!finger_->scrolling && distance.length() <= kWobble)) return;
    finger_ = Finger{touch.id, position, true};
    engine().input.suppressTap(touch.id);
    measure();
    across_.drag(distance.x);
    down_.drag(distance.y);
    place();
}

bool ScrollView::wheel(Vec2 distance) {
    if (options_.locked) return false;
    // Most mice have one wheel.
    if (options_.axes == ScrollAxes::Horizontal) distance.x += distance.y;
    measure();
    across_.jump(-distance.x);
    down_.jump(-distance.y);
    place();
    return true;
}

bool ScrollView::held() const {
    // Asks the input, as a finger can be dropped without a last event.
    return finger_ && engine().input.focusOf(finger_->id) == this;
}

void ScrollView::advance() {
    if (held()) {
        across_.hold();
        down_.hold();
        return;
    }
    finger_.reset();
    // At offset zero a smaller range changes nothing, which spares a resting view the measuring.
    if (offset() != Vec2{}) measure(); // The content may have shrunk.
    across_.coast();
    down_.coast();
    place();
}

void ScrollView::measure() {
    const Size reach = scrollSize_ ? *scrollSize_ : [this] {
        const Vec2 corner = content_.localBounds().pointAt(kBottomRight);
        return Size{corner.x, corner.y};
    }();
    const Padding& padding = options_.padding;
    // What does not fit. With paddings of 10, a reach of 500 and a window of 300, it is 10 + 500 +
    // 10 - 300 = 220. Content that fits gives a negative number, raised to 0 below.
    const Vec2 hidden = alongAxes({padding.left + reach.width + padding.right - options_.size.width,
                                   padding.top + reach.height + padding.bottom - options_.size.height});
    across_.range = std::max(hidden.x, 0.0F);
    down_.range = std::max(hidden.y, 0.0F);
}

void ScrollView::place() {
    const Vec2 position = restingPosition() - offset();
    // Runs every frame, so listeners hear of real moves only.
    if (position == content_.position()) return;
    content_.moveTo(position);
    onScroll.emit();
}

Vec2 ScrollView::alongAxes(Vec2 distance) const {
    return {options_.axes == ScrollAxes::Vertical ? 0 : distance.x,
            options_.axes == ScrollAxes::Horizontal ? 0 : distance.y};
}

Vec2 ScrollView::restingPosition() const {
    return Box::centred(options_.size).pointAt(kTopLeft) + Vec2{options_.padding.left, options_.padding.top};
}

} // namespace engine
