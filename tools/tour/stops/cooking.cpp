#include "drive/cook.hpp"
#include "tour/stops.hpp"

namespace pimbella::tour {
namespace {

using cooking::Cook;
using cooking::Food;

/// Lays two foods aside, where they will be in a station's tray, and gives a third, on the plate.
Food layTable(Cook& cook, const char* dish) {
    cook.driver.tap({.item = "happycookingbutton"});
    cook.driver.waitForScene(scene::kKitchen);
    for (const auto& [name, place] : {std::pair{"cheese", Vec2{-350, 150}}, {"banana", Vec2{300, 150}}}) {
        cook.driver.drag(Cook::gripOf(cook.take(name)), cook.centre + place);
    }
    return cook.take(dish);
}

void kitchen(Driver& driver) {
    Cook cook(driver);
    layTable(cook, "tomato");
}

void fridge(Driver& driver) {
    kitchen(driver);
    Cook(driver).pick("strawberry");
}

void scrollFridge(Driver& driver, int frame) {
    swing(driver, frame, {driver.app().gWideScreenCorrection + 280, driver.engine().screen.centre().y}, {0, 200});
}

/// The panel stays open for as long as food is held over it.
void stationsPanel(Driver& driver) {
    Cook cook(driver);
    driver.down(Cook::gripOf(layTable(cook, "tomato")));
    driver.move({2 * cook.centre.x - driver.app().gWideScreenCorrection - 60, cook.centre.y});
    driver.wait(500ms);
}

Vec2 station(Driver& driver, const char* dish, const char* icon, const char* name) {
    Cook cook(driver);
    cook.visit(layTable(cook, dish), icon, name);
    driver.wait(1s);
    return cook.centre;
}

void cutting(Driver& driver) {
    station(driver, "tomato", "knife", scene::kCut);
    const Vec2 food = driver.centreOf({.file = "food/tomato"});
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
    driver.drag(driver.centreOf({.file = "food/banana"}), centre - Vec2{0, 100});
    driver.wait(1s);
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
