/*
 * Joins the activities' lists into one and supplies the gestures they share. A stop is looked up
 * by name, then visit() brings the app to the main menu and calls the stop's reach, which counts
 * on starting there.
 */
#include "tour/stops.hpp"

#include <numbers>

namespace pimbella::tour {

const std::vector<Stop>& stops() {
    static const std::vector<Stop> kAll = [] {
        std::vector<Stop> all;
        for (const auto part : {openingStops, geographyStops, cookingStops, reserveStops, dressUpStops}) {
            std::ranges::copy(part(), std::back_inserter(all));
        }
        return all;
    }();
    return kAll;
}

const Stop& stopNamed(std::string_view name) {
    const auto found = std::ranges::find(stops(), name, &Stop::name);
    if (found == stops().end()) throw std::invalid_argument(fmt::format("no such screen: {}", name));
    return *found;
}

void visit(Driver& driver, const Stop& stop) {
    // A stop such as stations-panel or blending ends with the finger down, so a touch may still be
    // held here.
    driver.cancel({});
    if (driver.scene() != scene::kMainMenu || driver.overlay()) driver.gotoScene(scene::kMainMenu);
    driver.waitForScene(scene::kMainMenu);
    stop.reach(driver);
}

void enter(Driver& driver, const char* name, const SceneParams& params) {
    driver.gotoScene(name, params);
    driver.waitForScene(name);
}

void press(Driver& driver, const drive::Query& query) {
    driver.waitFor(query);
    // Two equal readings 100 ms apart count as at rest, so at least one wait normally passes
    // before the tap.
    for (Vec2 last{-1, -1}; last != driver.centreOf(query); driver.wait(100ms)) last = driver.centreOf(query);
    driver.tap(query);
}

void swing(Driver& driver, int frame, Vec2 around, Vec2 reach) {
    constexpr int kFrames = 60;
    const int phase = frame % kFrames;
    if (phase == 0) return driver.down(around);
    if (phase == kFrames - 1) return driver.up(around);
    // Dividing by 58 closes the sine at phase 58, so the finger is back at the middle before it
    // lifts at 59.
    driver.move(around + reach * std::sin(2 * std::numbers::pi_v<float> * static_cast<float>(phase) / (kFrames - 2)));
}

} // namespace pimbella::tour
