/*
 * Reaches the screens around the start of the app, mostly by changing scene directly instead of by
 * touches. The title, gate and languages stops all begin at the licence splash.
 */
#include "tour/stops.hpp"

namespace pimbella::tour {
namespace {

void makerSplash(Driver& driver) {
    enter(driver, scene::kOrnSplash);
}

void title(Driver& driver) {
    enter(driver, scene::kLicenseSplash);
    driver.wait(3s);
}

void gate(Driver& driver) {
    enter(driver, scene::kLicenseSplash);
    driver.tap({.item = "privacypolicy"});
    driver.waitFor({.item = "textnumbers"});
    driver.wait(500ms);
}

// Needs no change of scene, since visit() has already brought the app to the main menu. The button
// is pressed only once it has stopped moving.
void menu(Driver& driver) {
    press(driver, {.file = "optionsbutton"});
    driver.wait(500ms);
}

void languages(Driver& driver) {
    enter(driver, scene::kLicenseSplash);
    driver.tap({.item = "languagebutton"});
    driver.waitForScene(scene::kChooseLanguage);
}

} // namespace

// The loading screen is marked a dead end, so no way back is expected from it.
std::vector<Stop> openingStops() {
    return {{"maker-splash", makerSplash},
            {"title", title},
            {"gate", gate},
            {"menu", menu},
            {"languages", languages},
            {"copyright", [](Driver& driver) { enter(driver, scene::kCopyright); }},
            {.name = "loading", .reach = [](Driver& driver) { enter(driver, scene::kLoading); }, .deadEnd = true}};
}

} // namespace pimbella::tour
