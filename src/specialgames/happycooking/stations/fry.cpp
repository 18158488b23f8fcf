/*
 * Moves a basket of foods in and out of the oil, and browns them while it is down. A touch on the
 * fryer runs toggleFryer(), which moves the basket and then starts or stops the cooking of each
 * food; the list of dips remembers how brown each one was when it went in. Physics holds the foods
 * in the basket except during the move, when tweens carry everything. The drawing order depends on
 * whether the basket is down and is renewed every frame.
 */
#include "specialgames/happycooking/stations/fry.hpp"

#include "specialgames/happycooking/effects.hpp"
#include "specialgames/happycooking/stations/pool.hpp"

namespace pimbella::cooking {

namespace {

// From the centre of the screen.
constexpr Prop kFryerBack{"fry/fryerback.png", {481, 397}, {0, 140}};
constexpr Prop kBasketBack{"fry/basketback.png", {264, 196}, {-30, -40}};
constexpr Prop kBasketFront{"fry/basketfront.png", {264, 177}, {-30, -23}};
constexpr Prop kHandle{"fry/baskethandle.png", {147, 187}, {80, -5}};
constexpr Prop kFryerFront{"fry/fryerfront.png", {481, 354}, {0, 162}};
constexpr Wall kBasketWalls[] = {
    {{30, 150}, {-200, -58}}, {{30, 150}, {120, -58}}, {{30, 180}, {35, 57}, 65}, {{30, 180}, {-110, 57}, -65}};
constexpr Vec2 kAboveBasket{0, -100};
constexpr Vec2 kSmoke{0, -80};
constexpr Vec2 kFarCorner{40, -35};
constexpr Pool kOil{.mask = "fry/oilmask.png",
                    .centre = {0, 21},
                    .strips = 9,
                    .color = Color::hex(0xfcb533, 0.7F),
                    .smallestBubble = 5,
                    .bubbleFill = {0.98F, 0.7F, 0.2F, 0.7F},
                    .bubbleRim = kBlack.withAlpha(0.3F),
                    .rimWidth = 5};

constexpr float kDip = 60;
constexpr Millis kMoveTime = 200ms;
constexpr Millis kFryTime = 10s;

} // namespace

Fry::Fry(App& app, const SceneSetup& setup)
    : StationScene(app, setup, {.gravity = 30, .pictures = {kFryerBack, kBasketBack, kBasketFront, kFryerFront}}),
      fryerBack(addProp(kFryerBack)), basketBack(addProp(kBasketBack)), basketFront(addProp(kBasketFront)),
      handle(addProp(kHandle)), fryerFront(addProp(kFryerFront)), oil(view.addGroup()),
      bubbles(view.addGroup()), basketParts{&basketBack, &basketFront, &handle} {
    fryerBack.onTouch([this](const Touch& touch) {
        if (touch.began()) toggleFryer();
        return true;
    });
    // The invisible walls have to travel with the pictures, or the food would be held where the
    // basket used to be.
    for (const Wall& wall : kBasketWalls) basketParts.push_back(&addWall(wall));
    addSurface(oil, kOil);

    addShelf();
    addSteam(view, centre + kSmoke);
    adoptGroup();
    arrangeZIndex();
    addBackButton();
    untilHidden.everyFrame([this] {
        addBubbles(bubbles, kOil, [this] { return getCreationPosition(); });
        arrangeZIndex();
    });
}

void Fry::insertObject(FoodObject& food, const Arrival& arrival) {
    collection.createCompositeFill(food, imagePath("frytexture.jpg"), Composite::Multiply);
    place(food, arrival, centre + kAboveBasket);
    food.addBody(1);
}

void Fry::toggleFryer() {
    // The move is relative to where things are now, so a second one started half way would leave
    // the basket at the wrong height.
    if (basketMove.active()) return;
    basketDown = !basketDown;
    moveBasket(basketDown ? kDip : -kDip);
    if (basketDown) {
        for (FoodObject* food : foods()) fryObject(*food);
        startMachine("fry", 3000ms);
    } else {
        for (FoodObject* food : foods()) stopCooking(*food);
        engine.audio.fadeOut(kMachineChannel, 1000ms);
    }
}

void Fry::moveBasket(float distance) {
    const auto move = [distance](DisplayObject* object) {
        object->tween({.y = object->y + distance, .time = kMoveTime, .ease = inOutQuad});
    };
    std::ranges::for_each(basketParts, move);
    std::ranges::for_each(foods(), move);
    // Physics stands still so that it does not work against the tweens on the foods. The same
    // connection marks the basket as busy until the timer cancels it.
    basketMove = engine.physics.pause(untilHidden);
    untilHidden.after(kMoveTime, [this] { basketMove.cancel(); });
}

void Fry::fryObject(FoodObject& food) {
    // Only the rest of the browning is timed, so the pace is the same in each dip: a food at 0.25
    // needs another 7.5 s.
    const auto timeLeft = std::chrono::round<Millis>(kFryTime * (1 - food.doneness()));
    dips.push_back(
        {food, food.doneness(), food.tween({.values = {{&food.doneness(), 1}}, .time = timeLeft, .delay = kWarmUp})});
}

void Fry::stopCooking(FoodObject& food) {
    const auto dip = std::ranges::find(dips, Handle(food), &Dip::food);
    // Food that is not in a dip has nothing to add. As the dip is erased below, a second call for
    // it changes nothing either.
    if (dip == dips.end()) return;
    dip->browning.cancel();
    // Only the gain of this dip counts: from 0.25 to 0.6 gives 35.
    collection.modifyProperty(food, Property::CookingTime, 100.0 * food.doneness() - 100.0 * dip->pOldEffectAlpha);
    dips.erase(dip);
}

/// The oil is a rectangle seen from one corner, so a point of it is turned and flattened.
Vec2 Fry::getCreationPosition() const {
    const Vec2 inTub{dice(1, 220), dice(1, 310)};
    const float turn = std::cos(toRadians(45));
    // Equal coordinates cancel out here: (100, 100) ends up straight below the far corner, by 0.6
    // * 100 * 0.707, or about 42.
    const float across = (inTub.x - inTub.y) * turn;
    return centre + kFarCorner + Vec2{across, 0.6F * (across + inTub.y) * turn};
}

void Fry::arrangeZIndex() {
    // With the basket up, the oil goes behind it and the foods; with the basket down, the oil and
    // its bubbles cover them.
    if (!basketDown) raise({&oil});
    raise({&basketBack});
    for (FoodObject* food : foods()) food->toFront();
    if (basketDown) raise({&oil, &bubbles});
    raise({&basketFront, &fryerFront, &handle});
}

} // namespace pimbella::cooking
