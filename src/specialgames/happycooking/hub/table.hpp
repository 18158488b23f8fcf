#pragma once

#include "specialgames/happycooking/assets.hpp"
#include "specialgames/happycooking/glass.hpp"
#include "specialgames/happycooking/hub/character.hpp"
#include "specialgames/happycooking/hub/plate.hpp"
#include "specialgames/happycooking/objecthelper.hpp"

namespace pimbella::cooking {

/// The room with the table and all that stands on it, which the panels push aside. It turns the device's tilt into
/// the gravity of the whole game, also while the kitchen lies hidden under a station.
class Table : public Group {
public:
    /// What does not move with the table goes into `scene`.
    Table(Engine& engine, App& app, Group& scene);

    // Back to front.
    Group& room;
    Character& character;
    Group& top;
    Plate& plate;
    Glass& glass;

    static std::vector<FileRef> pictures();

    /// The floor and the ceiling, and in a simulator the knob that stands in for tilting.
    void addSurroundings();
    /// Puts the character and the crockery in front of a shelf that has just been added.
    void restack();

    void giveFood(FoodObject& food, TasteId taste);

private:
    Group& addWide(const Prop& prop);
    void giveDrink();
    void addTiltControl();
    void onAccelerometer(const Tilt& reading);

    Group& scene;
    ObjectHelper& collection;
    GlassContents& drink;
    float controlTilt = 0;
};

} // namespace pimbella::cooking
