/*
 * Opens the animal reserve's list from the main menu and goes on to the creator, the deletion
 * question, a running reserve or its editor. Every stop passes through list(), which first makes
 * sure there are saved games to show.
 */
#include "specialgames/animalreserve/reservefile.hpp"
#include "specialgames/animalreserve/savedgamesmanager.hpp"
#include "tour/stops.hpp"

namespace pimbella::tour {
namespace {

constexpr const char* kLandscapes[] = {"africa", "empty", "empty"};

void list(Driver& driver) {
    Files& files = driver.engine().files;
    // Filled only when there are no saves at all, so repeated visits don't pile up more, and done
    // before the list is opened. Existing saves are left as they are.
    if (reserve::SavedGamesManager(files).getSortedIds().empty()) {
        for (const char* landscape : kLandscapes) std::ignore = reserve::load(files, {.templateId = landscape}, 0);
    }
    driver.tap({.item = "animalreservebutton"});
    driver.waitForScene(scene::kSelectReserve);
    driver.wait(500ms);
}

void creator(Driver& driver) {
    list(driver);
    driver.tap({.file = "newgamebutton"});
    driver.waitForScene(scene::kCreateReserve);
    driver.wait(500ms);
}

void turnCarousel(Driver& driver, int frame) {
    swing(driver, frame, driver.engine().screen.centre() + Vec2{0, 80}, {300, 0});
}

void question(Driver& driver) {
    list(driver);
    // Dropping a save on the bin brings up the popup, and the stop ends there with the question
    // unanswered.
    driver.drag(driver.centreOf({.file = "savedgames/avatar2"}), driver.centreOf({.file = "edbin.png"}));
    driver.waitForScene(scene::kGenericPopup);
}

void board(Driver& driver) {
    list(driver);
    driver.tap({.file = "savedgames/avatar1"});
    driver.waitForScene(scene::kAnimalReserve);
    driver.wait(3s); // until the animals are under way
}

void editor(Driver& driver) {
    board(driver);
    // The pause button comes first, then the animals' menu; press() lets each come to rest before
    // tapping it.
    press(driver, {.file = "pausebutton"});
    press(driver, {.file = "menu/wildanimals"});
    driver.wait(500ms);
}

void dragBoard(Driver& driver, int frame) {
    swing(driver, frame, driver.engine().screen.centre(), {200, 60});
}

} // namespace

std::vector<Stop> reserveStops() {
    return {{"reserve-list", list},
            {"reserve-creator", creator, turnCarousel},
            {"question", question},
            {"reserve", board, dragBoard},
            {"reserve-editor", editor}};
}

} // namespace pimbella::tour
