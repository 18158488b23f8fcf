/*
 * Builds the room in layers, turns tilt and shaking into physics, and hands food and drink to the
 * character. The listener connected in the constructor passes each tilt on to the gravity, the
 * plate and the glass. The strength of gravity is read from the food collection every time, so a
 * scene that changes it there is obeyed from the next reading on.
 */
#include "specialgames/happycooking/hub/table.hpp"

#include "core/app.hpp"
#include "specialgames/happycooking/dice.hpp"
#include "specialgames/happycooking/draggable.hpp"

namespace pimbella::cooking {

namespace {

// From the centre of the screen.
constexpr Prop kRoom{"kitchen/background.png", kDesignArea, {}};
constexpr Prop kTop{"kitchen/table.png", {1332, 275}, {0, 342.5F}};
constexpr Vec2 kCharacter{0, 320};
constexpr Vec2 kPlate{0, 250};
constexpr Vec2 kGlass{280, 170};
constexpr float kFloor = 260;

constexpr int kShakeImpulses = 10000;
constexpr float kControlRadius = 40;
constexpr float kControlReach = 300;

} // namespace

// Members are built in the order of the header: the glass asks for character.mouth(), so the
// character has to be declared before it.
Table::Table(Engine& engine, App& app, Group& scene)
    : Group(engine), room(addWide(kRoom)), character(add<Character>(engine.screen.centre() + kCharacter, scene)),
      top(addWide(kTop)), plate(add<Plate>(engine.screen.centre() + kPlate)),
      glass(add<Glass>(app.runState<GlassContents>(),
                       Glass::Options{engine.screen.centre() + kGlass, character.mouth(), [this] { giveDrink(); }})),
      scene(scene), collection(app.runState<ObjectHelper>()), drink(app.runState<GlassContents>()) {
    engine.physics.setGravity({0, collection.getGravity()});
    engine.input.onTilt.connect(*this, [this](const Tilt& reading) { onAccelerometer(reading); });
}

std::vector<FileRef> Table::pictures() {
    return {imagePath(kRoom.file), imagePath(kTop.file), imagePath("kitchen/character.png")};
}

/// On a tall screen the stations panel does not cover all that it pushes into view, so the picture goes on, mirrored.
Group& Table::addWide(const Prop& prop) {
    Group& both = addGroup(engine().screen.centre());
    addProp(both, prop);
    // For kTop the copy is centred 1332 to the right. Flipped, it meets the first picture with the
    // same edge, so no seam shows.
    if (engine().screen.width() < prop.size.width) addProp(both, prop, {prop.size.width, 0}).xScale = -1;
    return both;
}

void Table::addSurroundings() {
    addFloorAndCeiling(scene, engine().screen.centre().y + kFloor);
    if (engine().device.isSimulator()) addTiltControl();
}

void Table::addTiltControl() {
    const Screen& screen = engine().screen;
    const float pCenter = screen.centre().x;
    Circle& knob = scene.addCircle(kControlRadius, {pCenter, screen.height() - kControlRadius}, {1, 0, 0});
    makeDraggable(knob, {.onMove = [this, &knob, pCenter](Vec2 place, Vec2) {
                      knob.x = std::clamp(place.x, pCenter - kControlReach, pCenter + kControlReach);
                      // A knob 150 to the left of the centre gives 0.5, and the ends of its reach
                      // give 1 and -1. At the exact centre the result is 0, which hands control
                      // back to the device's own reading.
                      controlTilt = (pCenter - knob.x) / kControlReach;
                  }});
}

void Table::restack() {
    // Each call lifts its object over those before it, so the order of the calls is the stacking,
    // with the glass in front.
    character.toFront();
    top.toFront();
    plate.toFront();
    glass.toFront();
}

void Table::giveFood(FoodObject& food, TasteId taste) {
    character.eat(food.pXML.color.value_or(kWhite), taste);
    collection.destroyObject(food);
}

void Table::giveDrink() {
    if (drink.getTaste() == TasteId::No) {
        character.setCharacterAnimation(TasteId::No);
        glass.nodrink();
    } else {
        character.drink(drink.getTaste());
        glass.drink();
    }
}

void Table::onAccelerometer(const Tilt& reading) {
    if (reading.shake) {
        const Dice dice{engine().random};
        for (const FoodObject* food : collection.getObjects()) {
            // A food that is being dragged has no body, and the shake passes it by.
            if (food->body) food->body.applyImpulse(dice.scatter(kShakeImpulses, kShakeImpulses), Vec2{0, 0});
        }
        return;
    }
    const float tilt = controlTilt != 0 ? controlTilt : reading.y;
    // With a strength of 20, a tilt of 0.5 gives {-10, 10}, while 0.2 is within the level range
    // and gives {0, 20}.
    engine().physics.setGravity(tiltedGravity(collection.getGravity(), tilt));
    plate.onAccelerometer(tilt);
    glass.onAccelerometer(tilt);
}

} // namespace pimbella::cooking
