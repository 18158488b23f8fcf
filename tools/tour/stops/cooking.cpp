/*
 * Reaches the kitchen, its fridge and panel, and the cooking stations by acting out a child's
 * touches. The station stops share one path: layTable() opens the kitchen and takes out food,
 * station() carries the dish to its appliance, and the stop then works the appliance and waits for
 * something to show. Positions are offsets from the chef's centre, which is why station() hands it
 * back.
 */
#include "drive/chef.hpp"
#include "tour/stops.hpp"

namespace pimbella::tour {
namespace {

using cooking::Chef;
using cooking::Food;

/// Lays two foods aside, where they will be in a station's tray, and gives a third, on the plate.
Food layTable(Chef& chef, const char* dish) {
    chef.driver.tap({.item = "happycookingbutton"});
    chef.driver.waitForScene(scene::kKitchen);
    // The cheese goes to the left of the centre and the banana to the right, so the two don't
    // cover each other. Blending later looks for this banana by its picture.
    for (const auto& [name, place] : {std::pair{"cheese", Vec2{-350, 150}}, {"banana", Vec2{300, 150}}}) {
        chef.driver.drag(Chef::gripOf(chef.take(name)), chef.centre + place);
    }
    return chef.take(dish);
}

void kitchen(Driver& driver) {
    Chef chef(driver);
    layTable(chef, "tomato");
}

void fridge(Driver& driver) {
    kitchen(driver);
    Chef(driver).pick("strawberry");
}

void scrollFridge(Driver& driver, int frame) {
    swing(driver, frame, {driver.app().gWideScreenCorrection + 280, driver.engine().screen.centre().y}, {0, 200});
}

/// The panel stays open for as long as food is held over it.
void stationsPanel(Driver& driver) {
    Chef chef(driver);
    // There is no matching up: letting go would close the panel before anyone had looked at it.
    driver.down(Chef::gripOf(layTable(chef, "tomato")));
    // This x is the mirror image, about the centre, of a point 60 inside the left correction.
    driver.move({2 * chef.centre.x - driver.app().gWideScreenCorrection - 60, chef.centre.y});
    driver.wait(500ms);
}

// The second's wait lets the station settle before callers measure or touch anything in it.
Vec2 station(Driver& driver, const char* dish, const char* icon, const char* name) {
    Chef chef(driver);
    chef.visit(layTable(chef, dish), icon, name);
    driver.wait(1s);
    return chef.centre;
}

void cutting(Driver& driver) {
    station(driver, "tomato", "knife", scene::kCut);
    const Vec2 food = driver.centreOf({.file = "food/tomato"});
    // The food's centre is measured once, before the first stroke, and both strokes pass through
    // it. The first runs from (-30, -180) to (30, 180) around it, steeply; the second is nearly
    // level.
    for (const Vec2 across : {Vec2{30, 180}, Vec2{180, -20}}) driver.drag(food - across, food + across);
}

void boiling(Driver& driver) {
    station(driver, "potato", "pot", scene::kBoil);
    driver.wait(4s);
}

void frying(Driver& driver) {
    driver.tap(station(driver, "fish", "fryer", scene::kFry) + Vec2{0, 200});
    driver.wait(2s);
}

void grilling(Driver& driver) {
    station(driver, "steak", "grill", scene::kGrill);
    driver.wait(4s);
}

void microwaving(Driver& driver) {
    driver.tap(station(driver, "drumstick", "microwave", scene::kMicrowave) + Vec2{348, 230});
    driver.wait(2s);
}

void blending(Driver& driver) {
    const Vec2 centre = station(driver, "strawberry", "mixer", scene::kMix);
    // The banana goes in before the lid is dragged to the centre.
    driver.drag(driver.centreOf({.file = "food/banana"}), centre - Vec2{0, 100});
    driver.drag(driver.centreOf({.file = "mixertop"}), centre);
    driver.wait(1s);
    // The button is pressed and kept down, so the stop is left with the mixer's button still held.
    driver.down(driver.centreOf({.file = "mixerbuttonoff"}));
    driver.wait(4s);
}

} // namespace

std::vector<Stop> cookingStops() {
    return {
        {"kitchen", kitchen},
        {"fridge", fridge, scrollFridge},
        {"stations-panel", stationsPanel},
        {"cutting", cutting},
        {"boiling", boiling},
        {"frying", frying},
        {"grilling", grilling},
        {"microwaving", microwaving},
        {"blending", blending},
        {.name = "food-editor", .reach = [](Driver& driver) { enter(driver, scene::kFoodEditor); }, .deadEnd = true}};
}

} // namespace pimbella::tour
