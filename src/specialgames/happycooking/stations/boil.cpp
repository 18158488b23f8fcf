/*
 * Runs the pot as one list of things sorted by depth: foods, spoon, bubbles and strips of the
 * water's surface. Dragging the spoon feeds the agitation, and each frame turns that into a level
 * that drives the floating, the splashes and the throwing out. The list is then cleaned, sorted
 * and brought to the front in order, which settles whatever joined or left it during the frame.
 */
#include "specialgames/happycooking/stations/boil.hpp"

#include "specialgames/happycooking/draggable.hpp"
#include "specialgames/happycooking/effects.hpp"
#include "specialgames/happycooking/stations/pool.hpp"

namespace pimbella::cooking {

namespace {

// From the centre of the screen.
constexpr Prop kPotBack{"boil/potback.png", {586, 449}, {0, 120}};
constexpr Prop kPotFront{"boil/potfront.png", {586, 449}, {0, 120}};
constexpr Prop kSpoon{"boil/spoon.png", {121, 360}, {24, -31}};
constexpr Vec2 kSteam{0, -100};
constexpr Box kFloatingArea = Box::centred({300, 100}, {20, -10}); ///< The ellipse inside it.
constexpr Pool kWater{.mask = "boil/watermask.png",
                      .centre = {20, -9},
                      .strips = 8,
                      .color = Color::hex(0x9ff1ff, 0.7F),
                      .smallestBubble = 10,
                      .bubbleFill = {0.62F, 0.94F, 1, 0.7F},
                      .bubbleRim = kWhite,
                      .rimWidth = 8};

constexpr float kSpoonReach = 150;
constexpr float kSpoonLean = 20;
constexpr std::size_t kSplashesOnTop = 10;

constexpr float kFullyBoiled = 0.8F;
constexpr Millis kBoilTime = 20s;

} // namespace

Boil::Boil(App& app, const SceneSetup& setup)
    : Hob(app, setup, "boil", kPotBack, kPotFront), spoon(addProp(kSpoon)), potFront(addProp(kPotFront)) {
    moveSpoon(spoon.x + kSpoonReach);
    makeDraggable(spoon, {.onGrab = [this](Vec2) { spoon.toFront(); },
                          .onMove =
                              [this](Vec2 place, Vec2) {
                                  const float before = spoon.x;
                                  moveSpoon(place.x);
                                  // Measured after the clamp, so a finger that pulls beyond the
                                  // spoon's reach stirs nothing.
                                  agitation.stir(std::abs(spoon.x - before));
                              }});
    depthList.push_back({spoon});
    // Each strip has a depth of its own, so a food can lie behind one and in front of the next.
    for (Rect* strip : addSurface(view, kWater)) depthList.push_back({strip});

    addShelf();
    Emitter& steam = addSteam(view, centre + kSteam);
    adoptGroup();
    raise({&potFront, &steam});
    addBackButton();
    untilHidden.everyFrame([this] { onEnterFrame(); });
}

// Picks a point on one half of the ellipse's rim and takes the chord at that height as the room to
// drift. At 120 degrees the rim's x is -0.5, so the chord reaches 75 to either side of the middle.
PotSpot Boil::getCreationPosition() const {
    const Vec2 middle = centre + kFloatingArea.centre();
    const Vec2 rim = Vec2::polar(1, dice(90, 270));
    const float halfChord = std::abs(rim.x) * kFloatingArea.width() / 2;
    PotSpot spot{middle, middle.x - halfChord, middle.x + halfChord};
    // Near 90 and 270 degrees the chord shrinks to nothing, and the spot stays in the middle.
    if (halfChord > 1) spot.at.x = dice(static_cast<int>(spot.minBound), static_cast<int>(spot.maxBound));
    // The fraction keeps two things from sharing a depth.
    spot.at.y += rim.y * kFloatingArea.height() / 2 + dice(1, 1000) / 1000;
    return spot;
}

void Boil::insertObject(FoodObject& food, const Arrival& arrival) {
    const PotSpot spot = getCreationPosition();
    depthList.push_back({food, food, FloatingData(spot, dice), place(food, arrival, spot.at)});
    arrangeZIndex();
    collection.createCompositeFill(food, imagePath("boiltexture.jpg"), Composite::Average);
    food.tween({.values = {{&food.doneness(), kFullyBoiled}}, .time = kBoilTime, .delay = kWarmUp});
}

void Boil::dressFood(Property condiment) {
    for (const Entry& entry : depthList) {
        // Food that was thrown out has left the list, so it gets none.
        if (entry.food) collection.season({entry.food.get()}, condiment);
    }
}

void Boil::stopCooking(FoodObject& food) {
    // Scaled so that 0.8, where the boiling tween ends, counts as 100; a food at 0.4 counts as 50.
    collection.modifyProperty(food, Property::CookingTime, 100.0 * food.doneness() / kFullyBoiled);
}

void Boil::moveSpoon(float to) {
    const float rest = centre.x + kSpoon.at.x;
    spoon.x = std::clamp(to, rest - kSpoonReach, rest + kSpoonReach);
    spoon.rotation = (spoon.x - rest) * kSpoonLean / kSpoonReach;
}

void Boil::onEnterFrame() {
    const float level = agitation.nextLevel();
    const bool wild = level > Agitation::kWild;
    for (std::size_t i = depthList.size(); i-- > 0;) {
        Entry& entry = depthList[i];
        if (!entry.floats()) continue;
        if (wild && dice.below(10)) splash();
        if (wild && dice.below(15)) entry.pFloatingData->turnAround();
        entry.pFloatingData->advance(*entry.food, level);
        // Emptying the entry instead of erasing it keeps the indices valid, and stops the floating
        // from overwriting the throw. arrangeZIndex() removes it afterwards.
        if (wild && dice.below(2)) throwOut(*std::exchange(entry, {}).food, i % 2 == 0 ? 1 : -1);
    }
    for (Circle* bubble : addBubbles(view, kWater, [this] { return getCreationPosition().at; })) {
        depthList.push_back({bubble});
    }
    arrangeZIndex();
    for (const auto& emitter : splashes) {
        if (emitter) emitter->toFront();
    }
}

void Boil::splash() {
    splashes.emplace_back(addBurst(view, "watersplashemitter", spoon.position() + Vec2{0, 30}));
    if (splashes.size() > kSplashesOnTop) splashes.erase(splashes.begin());
}

void Boil::throwOut(FoodObject& food, float side) {
    // The rise of 200 ms and the fall of 300 ms together last as long as the sideways flight, so
    // the food leaves in an arc.
    food.tween({.x = food.x + side * dice(900, 1000), .time = 500ms});
    food.tween({.y = food.y - dice(200, 300), .time = 200ms, .ease = outQuad});
    food.tween({.y = food.y, .time = 300ms, .delay = 200ms, .ease = inQuad});
    playSound(engine, "fiu");
}

void Boil::arrangeZIndex() {
    // Must come first, since the sort and the loop below read the object of each entry.
    std::erase_if(depthList, [](const Entry& entry) { return !entry.object; });
    std::ranges::stable_sort(depthList, {}, [](const Entry& entry) {
        // A floating food sorts by its fixed spot, not by its bobbing height, or it would change
        // places with its neighbours at each bob.
        return entry.floats() ? entry.pFloatingData->depth() : entry.object->y;
    });
    for (const Entry& entry : depthList) entry.object->toFront();
    raise({&potFront});
}

} // namespace pimbella::cooking
