/*
 * Blends food into a drink for as long as the button is held. start sets off the blade, the sound
 * and mixingTimer, whose processObject picks one piece at a time for blend; that sinks the piece,
 * adds it to the drink and lets its juice well up. Meanwhile onEnterFrame tumbles whatever is in
 * the jar, tells the juice whether the lid is on and throws splashes if it is not. On leaving,
 * handOver passes the colour to the kitchen and the taste to the shared glass.
 */
#include "specialgames/happycooking/stations/mix.hpp"

#include "specialgames/happycooking/draggable.hpp"
#include "specialgames/happycooking/effects.hpp"
#include "specialgames/happycooking/glass.hpp"

namespace pimbella::cooking {

namespace {

// From the centre of the screen.
constexpr Prop kJarBack{"mixer/mixerback.png", {382, 561}, {0, 50}};
constexpr Prop kJarFront{"mixer/mixerfront.png", {382, 561}, {0, 50}};
constexpr Prop kButtonOn{"mixer/mixerbuttonon.png", {112, 72}, {-10, 280}, kBottomCentre};
constexpr Prop kButtonOff{"mixer/mixerbuttonoff.png", {112, 72}, {-10, 280}, kBottomCentre};
constexpr Vec2 kMouth{-7, -160};
constexpr Vec2 kSplashesFrom{0, -200};
constexpr float kBottomY = 100;

constexpr float kWidestFood = 180;
constexpr float kHalfJar = 80;
constexpr float kSinksBy = 100;
constexpr Millis kBetweenFoods = 500ms;
constexpr Millis kRetry = 10ms;

float slowed(float speed) {
    return speed - std::clamp(speed, -1.0F, 1.0F);
}

} // namespace

Mix::Mix(App& app, const SceneSetup& setup)
    : StationScene(app, setup, {.gravity = 10, .bakes = false, .pictures = {kJarBack, kJarFront}}),
      jarBack(addProp(kJarBack)), juice(view.add<Juice>()), jarFront(addProp(kJarFront)), button(view.addGroup()),
      buttonOn(cooking::addProp(button, kButtonOn, centre)), buttonOff(cooking::addProp(button, kButtonOff, centre)),
      lid(view.add<BlenderLid>()) {
    setRunning(false);
    // The button is held rather than moved, so its move handler does nothing.
    makeDraggable(button,
                  {.onGrab = [this](Vec2) { start(); }, .onMove = [](Vec2, Vec2) {}, .onDrop = [this] { stop(); }});

    addShelf();
    adoptGroup();
    addBackButton();
    // Adopted food was put in front of the jar; this brings the juice, the jar's front, the button
    // and the lid back over it.
    arrangeZIndex();
    untilHidden.everyFrame([this] { onEnterFrame(); });
}

void Mix::insertObject(FoodObject& food, const Arrival& arrival) {
    food.setScale(std::min(1.0F, kWidestFood / food.width()));
    if (food.pXML.isVertical) food.rotation = 90;

    const Vec2 mouth = centre + kMouth;
    // A width of 100 leaves 30 to either side of the mouth. From 160 on there is no room, so the
    // food stays in the middle and no random place is drawn.
    const float room = std::max(0.0F, kHalfJar - food.width() / 2);
    jar.push_back({food, mouth.x - room, mouth.x + room});
    const float x = room > 0 ? dice(static_cast<int>(mouth.x - room), static_cast<int>(mouth.x + room)) : mouth.x;

    lid.openTop();
    // A dropped food restacks the view once its glide ends. Food of the visit's own group does not
    // glide, and the constructor restacks for it.
    place(food, arrival, {arrival.droppedAt ? x : mouth.x, mouth.y}, [this] { arrangeZIndex(); });
    const Millis time = dice.time(300, 700);
    // The fall waits until the glide is over, as both tweens move the same food.
    const Millis delay = (arrival.droppedAt ? kGlideTime : 500ms) + dice.time(1, 100);
    food.tween({.position = Vec2{x, centre.y + kBottomY}, .time = time, .delay = delay, .ease = outBounce});
    // Not at the end of that tween: a small piece may be blended away before it lands.
    if (arrival.isLast) untilHidden.after(delay + time, [this] { lid.closeTop(); });
}

void Mix::dressFood(Property condiment) {
    StationScene::dressFood(condiment);
    // Seasoning replaces the taste of what has been blended so far, not just that of the food
    // still whole.
    drink.taste = spoiledTaste(engine.random);
}

KitchenParams Mix::handOver() {
    const std::optional<Color> color = drink.servedColor(foods().size());
    if (color) app.runState<GlassContents>().setTaste(drink.taste);
    return {color};
}

void Mix::setRunning(bool on) {
    running = on;
    buttonOn.visible = on;
    buttonOff.visible = !on;
    stopMachine();
}

void Mix::start() {
    setRunning(true);
    // Without a speed and a spin, tumble draws new ones on the next frame.
    for (Tumbler& tumbler : jar) tumbler.speed = tumbler.spin = std::nullopt;
    juice.startBlade();
    mixingTimer.restart(kBetweenFoods, [this] { processObject(); });
    engine.audio.play(engine.audio.load(soundPath("blender1")), {.channel = kMachineChannel}, untilHidden,
                      [this](const SoundEnd& end) {
                          // The loop follows the starting sound only if that played to its end and
                          // the button is still held.
                          if (end.completed && running) startMachine("blender2");
                      });
}

// Pieces that are already sinking still finish, since their tweens do not hang on mixingTimer.
void Mix::stop() {
    setRunning(false);
    juice.stopBlade();
    mixingTimer.cancel();
    engine.audio.play(soundPath("blender3"), {.channel = kMachineChannel});
}

void Mix::processObject() {
    // An empty jar ends the chain of timers; the next start begins a new one.
    if (jar.empty()) return;
    Tumbler& chosen = jar[engine.random.between(0, static_cast<int>(jar.size()) - 1)];
    // A piece stays in the jar while it sinks, so it can be drawn again. The flag keeps it from
    // being blended twice, and such a draw is repeated after 10 ms instead of 500.
    const bool fresh = chosen.food && !std::exchange(chosen.pProcessed, true);
    if (fresh) blend(*chosen.food);
    mixingTimer.restart(fresh ? kBetweenFoods : kRetry, [this] { processObject(); });
}

void Mix::blend(FoodObject& food) {
    const float area = food.width() * food.height();
    // Larger pieces take longer: 100 by 80 sinks for 800 ms.
    food.tween({.y = food.y + kSinksBy, .time = Millis{std::lround(area / 10)}, .onComplete = [this, &food] {
                    collection.destroyObject(food);
                }});
    const Color color = food.pXML.color.value_or(Color{1, 0, 0});
    drink.add(color, food.pXML.drinkable ? collection.getObjectTaste(food) : spoiledTaste(engine.random));
    juice.spout(color, area);
}

void Mix::onEnterFrame() {
    lid.rattle(running);
    juice.setCovered(lid.placed());
    if (running && !lid.placed() && !drink.colors.empty() && dice.below(10)) {
        const Color color = engine.random.pick(drink.colors);
        createSplash(color, centre + Vec2{dice(-399, 400), -dice(1, 300)});
    }
    // Has to come before the loop, because tumble uses the food without checking its handle.
    std::erase_if(jar, [](const Tumbler& tumbler) { return !tumbler.food; });
    for (Tumbler& tumbler : jar) tumble(tumbler);
}

void Mix::tumble(Tumbler& tumbler) const {
    if (running && !tumbler.speed) {
        const Vec2 drawn{dice(25, 50), dice(30, 100)};
        tumbler.speed = drawn.x * dice.sign();
        tumbler.spin = drawn.y * dice.sign();
    }
    if (!tumbler.speed || !tumbler.spin) return;

    FoodObject& food = *tumbler.food;
    const float wanted = food.x + *tumbler.speed;
    // A piece 10 short of its right bound with speed 30 stops at the bound and turns back at -30.
    food.x = std::clamp(wanted, tumbler.minBound, tumbler.maxBound);
    if (food.x != wanted) tumbler.speed = -*tumbler.speed;
    const float turned = food.rotation + *tumbler.spin;
    // Keeps the angle from 0 up to 360: 380 becomes 20, and -10 becomes 350.
    food.rotation = turned - 360 * std::floor(turned / 360);
    if (running) return;
    tumbler.speed = slowed(*tumbler.speed);
    tumbler.spin = slowed(*tumbler.spin);
}

void Mix::createSplash(Color color, Vec2 to) {
    addJuiceBlot(view, color, centre + kSplashesFrom, to);
    playSplat(engine);
    const Vec2 source = centre + Vec2{dice(1, 50), kBottomY};
    EmitterOverrides jet = colourOverrides(color);
    jet["angle"] = -90 + dice(-19, 20);
    addBurst(view, "chorroemitter", source, jet);
    arrangeZIndex();
}

} // namespace pimbella::cooking
