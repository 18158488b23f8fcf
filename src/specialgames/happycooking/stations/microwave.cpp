/*
 * Cooks food for a set number of seconds and lets long runs end in smoke, trembling and bursts. A
 * tap on the start button closes the door and begins a one-second countdown that heats the food;
 * another tap, or zero, ends the run through finishCooking. pTime is what the clock shows, while
 * elapsed counts the seconds of the current run and decides how onEnterFrame shakes or bursts the
 * dishes. The visible closed door doubles as the sign that a run is on.
 */
#include "specialgames/happycooking/stations/microwave.hpp"

#include "specialgames/happycooking/effects.hpp"

namespace pimbella::cooking {

namespace {

// From the centre of the screen.
constexpr Vec2 kOvenAt{100, 90};
constexpr Prop kOven{"microwave/microwave.png", {693, 476}, kOvenAt};
constexpr Prop kOpenedDoor{"microwave/openeddoor.png", {461, 492}, kOvenAt + Vec2{-554, -15}};
constexpr Prop kClosedDoor{"microwave/closeddoor.png", {566, 455}, kOvenAt + Vec2{-78, -11}};
constexpr Vec2 kOvenFloor = kClosedDoor.at + Vec2{0, 130};
constexpr Vec2 kDisplay = kOvenAt + Vec2{243, -148};

// From the centre of the oven.
constexpr float kButtonsX = 248;
constexpr float kStartY = 140;
constexpr float kMinusY = 60;
constexpr float kPlusY = -20;
constexpr Size kButton{130, 75};

// In seconds.
constexpr int kTimeStep = 10;
constexpr int kLongestTime = 60;
constexpr int kSmokesAfter = 5;
constexpr int kShakesAfter = 10;
constexpr int kBurstsAfterShaking = 7;

constexpr double kCookingPerSecond = 10;

} // namespace

Microwave::Microwave(App& app, const SceneSetup& setup)
    : StationScene(app, setup, {.bakes = false, .pictures = {kOven, kOpenedDoor, kClosedDoor}}), oven(addProp(kOven)),
      openedDoor(addProp(kOpenedDoor)), closedDoor(addProp(kClosedDoor)),
      display(view.addText({.font = "Open24DisplaySt", .fontSize = 40}, centre + kDisplay, Color::hex(0xe82020))),
      smoke(addSteam(view, centre)), splashLayer(view.addGroup()), pTime(kTimeStep) {
    addButton(kStartY, [this] { onTapMicroWave(); });
    addButton(kMinusY, [this] { addSeconds(-kTimeStep); });
    addButton(kPlusY, [this] { addSeconds(kTimeStep); });
    closedDoor.visible = false;
    smoke.stop();
    splashLayer.setMask(imagePath("microwave/microwavemask.png"), centre);
    updateTimeText();

    addShelf();
    // This calls insertObject, which restacks the display, the smoke and both doors, so they must
    // all exist by now.
    adoptGroup();
    raise({&openedDoor, &closedDoor, &smoke});
    addBackButton();
    untilHidden.everyFrame([this] { onEnterFrame(); });
}

void Microwave::addButton(float y, std::function<void()> action) const {
    view.addHitArea(kButton, oven.position() + Vec2{kButtonsX, y}).whenTapped(std::move(action));
}

void Microwave::insertObject(FoodObject& food, const Arrival& arrival) {
    const Vec2 spot = centre + kOvenFloor + dice.scatter(200, 30);
    food.anchor = kBottomCentre;
    food.rotation = 0;
    // The glide is kept so that onEnterFrame leaves a dropped food alone until it has reached its
    // spot.
    dishes.push_back({food, spot, place(food, arrival, spot)});
    arrangeZIndex();
}

void Microwave::onTapMicroWave() {
    if (closedDoor.visible) return finishCooking();
    startCooking();
}

void Microwave::addSeconds(int seconds) {
    playSound(engine, "beep");
    // With 7 seconds left, plus gives 17 and minus gives 10. A tap during a run changes the
    // countdown but not elapsed, so smoke and shaking come no later.
    pTime = std::clamp(pTime + seconds, kTimeStep, kLongestTime);
    updateTimeText();
}

void Microwave::setDoorClosed(bool closed) {
    playSound(engine, closed ? "microwaveclose" : "microwaveopen");
    closedDoor.visible = closed;
    openedDoor.visible = !closed;
    raise({&display, &smoke});
}

void Microwave::startCooking() {
    setDoorClosed(true);
    startMachine("microwave");
    smoke.stop();
    countdown = untilHidden.every(1s, [this] { timeGoesBy(); });
}

void Microwave::timeGoesBy() {
    ++elapsed;
    for (FoodObject* food : foods()) collection.modifyProperty(*food, Property::CookingTime, kCookingPerSecond);
    if (--pTime == 0) {
        finishCooking();
        // Must not stay at zero: the next countdown would step to -1 and miss the test above.
        pTime = kTimeStep;
    }
    updateTimeText();
}

void Microwave::finishCooking() {
    setDoorClosed(false);
    countdown.cancel();
    stopMachine();
    playSound(engine, "microwavebell");
    // Has to come before elapsed is reset: a run of 6 seconds smokes, one of 5 does not.
    if (!foods().empty() && elapsed > kSmokesAfter) smoke.start();
    elapsed = 0;
}

void Microwave::updateTimeText() {
    display.setText(fmt::format("{:02}:{:02}", pTime / 60, pTime % 60));
}

void Microwave::onEnterFrame() {
    // Zero up to 10 seconds, 1 at 11, and 7 from 17 on. The scatter below is scaled by a third of
    // this, and a food can burst once it reaches 7. After a run it is zero again, which puts the
    // food back on its rest spot.
    const int shaking = std::clamp(elapsed - kShakesAfter, 0, kBurstsAfterShaking);
    for (const auto& [food, rest, glide] : dishes) {
        if (!food || glide.active()) continue;
        food->moveTo(shaking > 0 ? rest + dice.scatter(10, 10) * (static_cast<float>(shaking) / 3) : rest);
        if (shaking < kBurstsAfterShaking || !dice.below(15)) continue;
        createSplash(food->pXML.color.value_or(kDefaultJuice), rest);
        collection.destroyObject(*food);
    }
}

void Microwave::createSplash(Color color, Vec2 at) {
    addJuiceBlot(splashLayer, color, at, at + Vec2{dice(-49, 50), -dice(1, 200)});
    playSplat(engine);
    addBurst(splashLayer, "cutemitter", at, colourOverrides(color));
    raise({&splashLayer});
}

void Microwave::arrangeZIndex() {
    // Emptied handles go first, because the sort reads the height of each food. Sorting by the
    // rest spot keeps the order steady while the food trembles.
    std::erase_if(dishes, [](const Dish& dish) { return !dish.food; });
    std::ranges::stable_sort(dishes, {}, [](const Dish& dish) { return dish.rest.y + dish.food->height() / 2; });
    for (const Dish& dish : dishes) dish.food->toFront();
    raise({&display, &smoke, &closedDoor, &openedDoor});
}

} // namespace pimbella::cooking
