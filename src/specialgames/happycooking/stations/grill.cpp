/*
 * Keeps foods inside a ring of walls on the pan, where they can be pushed about, and darkens each
 * from the moment it arrives. Two tweens made together in fryObject() run one after the other on
 * the same doneness: the first grills the food, the second burns it and ends in burnObject(),
 * which destroys it.
 */
#include "specialgames/happycooking/stations/grill.hpp"

#include "specialgames/happycooking/draggable.hpp"
#include "specialgames/happycooking/effects.hpp"

namespace pimbella::cooking {

namespace {

// From the centre of the screen.
constexpr Prop kBack{"grill/grillback.png", {676, 378}, {120, 170}};
constexpr Prop kFront{"grill/grillfront.png", {676, 378}, {120, 170}};
constexpr Vec2 kSmoke{75, -50};
constexpr Vec2 kRingCentre{20, 220};
constexpr Vec2 kRingRadii{250, 150};
constexpr Size kRingWall{40, 50};
constexpr Vec2 kFirstSpot{-70, 130};

constexpr float kWellDone = 0.7F;
constexpr Millis kGrillTime = 17500ms;
constexpr Millis kStartsBurning = kGrillTime + 5000ms;
constexpr Millis kShortestBurn = 8000ms;

} // namespace

Grill::Grill(App& app, const SceneSetup& setup) : Hob(app, setup, "grill", kBack, kFront), front(addProp(kFront)) {
    addShelf();
    smoke = addSteam(view, centre + kSmoke);
    addRing();
    adoptGroup();
    smoke->toFront();
    addBackButton();
}

void Grill::addRing() const {
    for (int degrees = 1; degrees < 360; degrees += 10) {
        const auto angle = static_cast<float>(degrees);
        const Vec2 way = Vec2::polar(1, angle);
        // The ring is wider than it is high, so its outline is not square to the plain angle. At
        // 41 degrees the lean adds 15 and gives 56, close to the ellipse's own 55.
        const float lean = degrees < 180 ? 20 : -20;
        addWall({kRingWall, kRingCentre + Vec2{kRingRadii.x * way.x, kRingRadii.y * way.y}, angle + lean * way.x});
    }
}

void Grill::insertObject(FoodObject& food, const Arrival& arrival) {
    collection.createCompositeFill(food, imagePath("grilltexture.jpg"), Composite::Darken);
    place(food, arrival, centre + kFirstSpot + Vec2{dice(1, 180), dice(1, 50)});
    food.addBody(1);
    makeMovable(food);
    fryObject(food);
    raise({&front});
}

void Grill::makeMovable(FoodObject& food) {
    const auto grab = [this, &food](Vec2 finger) {
        food.body.grab(finger);
        // Held food keeps its angle while it is pulled; it can turn again once let go.
        food.body.setFixedRotation(true);
        raise({&food, &front, smoke.get()});
    };
    const auto letGo = [&food] {
        food.body.letGo();
        food.body.setFixedRotation(false);
    };
    makeDraggable(
        food, {.onGrab = grab, .onMove = [&food](Vec2, Vec2 finger) { food.body.pullTo(finger); }, .onDrop = letGo});
}

void Grill::fryObject(FoodObject& food) {
    food.tween({.values = {{&food.doneness(), kWellDone}}, .time = kGrillTime, .delay = kWarmUp});
    // Burning starts 22.5 s after arrival and lasts 8 to 10 s, so a food bursts after about 31 to
    // 32 s. The 5 s margin in the delay must stay longer than kWarmUp, or both tweens would write
    // the doneness at once.
    food.tween(
        {.values = {{&food.doneness(), 1}},
         .time = kShortestBurn + dice.time(1, 2000),
         .delay = kStartsBurning,
         .onStart = [this, &food] { food.pEmitter = addBurst(view, "grillburningfoodemitter", food.position()); },
         .onComplete = [this, &food] { burnObject(food); }});
}

void Grill::stopCooking(FoodObject& food) {
    // Grilled food stays at 70 until it starts to burn, and only burning takes it on towards 100.
    collection.modifyProperty(food, Property::CookingTime, 100 * food.doneness());
}

void Grill::burnObject(FoodObject& food) {
    addBurst(view, "cutemitter", food.position(), colourOverrides(food.pXML.color.value_or(kBlack)));
    addBurst(view, "grillexplosionemitter", food.position(), colourOverrides(kBlack));
    playSplat(engine);
    // Last, because the bursts above still read the food's position and colour.
    collection.destroyObject(food);
}

} // namespace pimbella::cooking
