/*
 * Moves the glass through its states: it slides in from the right and fills, waits to be dragged
 * or tilted, is given at the mouth, and leaves to the left. Only a full glass can be grabbed,
 * given or tilted off the table. Both ways out end in `hide`, which puts everything back for the
 * next `show`.
 */
#include "specialgames/happycooking/glass.hpp"

#include "engine/display/image.hpp"
#include "specialgames/happycooking/assets.hpp"
#include "specialgames/happycooking/draggable.hpp"

namespace pimbella::cooking {

namespace {
constexpr Size kSize{189, 238};
constexpr float kOffScreen = 100;
constexpr float kMouthReach = 200;
constexpr Vec2 kStrawToLips{-90, 90};
constexpr float kTiltShare = 0.8F;
constexpr float kLastSip = 0.3F;
} // namespace

Glass::Glass(Engine& engine, GlassContents& contents, Options glassOptions)
    : Group(engine), contents(contents), options(std::move(glassOptions)) {
    addLayer("glassback");
    liquids.front() = &addLiquid("liquidback");
    addLayer("sombrilla");
    addLayer("palleta");
    liquids.back() = &addLiquid("liquidfront");
    addLayer("glassfront");
    y = options.home.y;
    hide();
    makeDraggable(*this, {.allowed = [this] { return state == State::Full; },
                          .onGrab = [this](Vec2) { toFront().cancelTweens(); },
                          .onDrop = [this] { drop(); }});
}

Image& Glass::addLayer(const char* name) {
    return addImage(imagePath(fmt::format("glass/{}.png", name)), kSize);
}

Image& Glass::addLiquid(const char* name) {
    Image& liquid = addLayer(name);
    // Held at its bottom edge, 119 below the middle of the glass, so that a change of `yScale`
    // raises or lowers the level while the base stays put.
    liquid.anchor = kBottomCentre;
    liquid.y = kSize.height / 2;
    return liquid;
}

// Both images get the same tween, so its `onComplete` must bear running twice. The sound hangs on
// an empty tween that starts after the same delay. It is added after the loop, where
// `cancelTweens` can no longer remove it.
void Glass::pour(const Tween& tween, const char* sound) {
    for (Image* liquid : liquids) liquid->cancelTweens().tween(tween);
    liquids.front()->tween(
        {.time = 0ms, .delay = tween.delay, .onStart = [this, sound] { playSound(engine(), sound); }});
}

void Glass::show(std::optional<Color> color) {
    contents.color = color.value_or(contents.color);
    for (Image* liquid : liquids) liquid->fill.color = contents.color;
    state = State::Filling;
    visible = true;
    cancelTweens().tween({.position = options.home, .time = 400ms, .delay = 500ms, .ease = outQuad});
    // The slide ends after 500 + 400 = 900 ms, so the glass stands still when the liquid starts at
    // 1000 ms. It can be grabbed from 1500 ms on.
    pour({.yScale = 1, .time = 500ms, .delay = 1000ms, .ease = outQuad, .onComplete = [this] { state = State::Full; }},
         "liquid");
}

void Glass::hide() {
    cancelTweensInside();
    x = engine().screen.width() + kOffScreen;
    for (Image* liquid : liquids) liquid->yScale = kTiny;
    state = State::Hidden;
    sliding = {};
    // Its place off screen comes into view when a panel shifts the table.
    visible = false;
}

void Glass::drop() {
    if (state != State::Full) return; // It slid off the table under the finger.
    if (distance(position(), options.mouth) < kMouthReach) {
        // Set before `onGiven`, because `drink` does nothing in any other state and may be called
        // from within it.
        state = State::Given;
        options.onGiven();
        tween({.position = options.mouth + kStrawToLips, .time = 200ms, .ease = outQuad});
    } else {
        tween({.y = options.home.y, .time = 700ms, .ease = y <= options.home.y ? outBounce : outQuad});
    }
}

void Glass::drink() {
    if (state != State::Given) return;
    // The delay matches the 200 ms that the glass takes to reach the lips. The sip ends at 700 ms,
    // before `nodrink` moves the glass away at 800 ms.
    pour({.yScale = kLastSip, .time = 500ms, .delay = 200ms, .ease = inQuad}, "slurp");
    nodrink();
}

void Glass::nodrink() {
    tween({.x = -kOffScreen, .time = 300ms, .delay = 800ms, .ease = outQuad, .onComplete = [this] { hide(); }});
}

void Glass::onAccelerometer(float tilt) {
    if (state != State::Full || !sliding.slidesOff(*this, kTiltShare * tilt)) return;
    playSound(engine(), "glassbroken");
    hide();
}

void Glass::settle() {
    if (state == State::Hidden || state == State::Given) return hide();
    cancelTweensInside();
    // A glass that is still filling may be on its way in, so it goes to its home. A full one keeps
    // the place along the table where it was left.
    moveTo({state == State::Filling ? options.home.x : x, options.home.y});
    for (Image* liquid : liquids) liquid->yScale = 1;
    state = State::Full;
}

} // namespace pimbella::cooking
