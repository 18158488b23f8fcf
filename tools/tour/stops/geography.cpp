/*
 * Follows one country through the map game, from the whole map to the reward, and fills the
 * sticker album separately. The functions form a chain in which each step first runs the one
 * before it: map, zoomed map, popup, tracing, flag, continent, placing, reward. A change to an
 * early step therefore reaches every later one, and a late stop replays the whole game up to its
 * own point.
 */
#include "drive/explorer.hpp"
#include "scenes/worldmap.hpp"
#include "tour/stops.hpp"

namespace pimbella::tour {
namespace {

constexpr const char* kCountry = "spain";
constexpr int kFramesAZoom = 45;

void wholeMap(Driver& driver) {
    driver.app().runState<WorldMapState>().gLastZoomMapIcon.reset(); // or it would open where it was left
    Explorer(driver).openFromMenu("geographybutton", scene::kWorldMap);
    driver.wait(500ms);
}

/// In and out, continent after continent.
void zoom(Driver& driver, int frame) {
    // One tap every 45 frames: frame 0 taps the first continent, 45 the magnifier, 90 the second
    // continent. After the last continent the remainder starts the round again.
    if (frame % kFramesAZoom != 0) return;
    const int zooms = frame / kFramesAZoom;
    if (zooms % 2 == 1) return driver.tap({.file = "magnifier.png"});
    driver.tap({.item = map::kContinents[zooms / 2 % map::kContinents.size()].id});
}

void zoomedMap(Driver& driver) {
    wholeMap(driver);
    Explorer child(driver);
    child.zoomTo(child.continentOf(kCountry));
}

void dragMap(Driver& driver, int frame) {
    swing(driver, frame, {120, 400}, {100, 40});
}

void popup(Driver& driver) {
    zoomedMap(driver);
    Explorer(driver).openPopup(kCountry);
    driver.wait(500ms);
}

void tracing(Driver& driver) {
    popup(driver);
    Explorer child(driver);
    child.pressPlay();
    child.waitForGame("tracegame");
}

// Branches off the chain: flag() goes on from tracing(), with the outline untouched, and not from
// here.
void halfTraced(Driver& driver) {
    tracing(driver);
    Explorer child(driver);
    // The copy keeps the points alive for the span below. Of a path of 101 points, the first 50
    // are traced.
    const std::vector<Vec2> path = child.outline().front();
    child.trace(std::span(path).first(path.size() / 2));
}

void flag(Driver& driver) {
    tracing(driver);
    Explorer child(driver);
    child.traceOutline();
    child.waitForGame("flaggame");
    // Only the first area is painted, so the flag stop shows a flag that has been begun but not
    // finished; continent() carries on from there.
    const auto [point, colour] = child.flagAreas().front();
    child.pickColour(colour);
    driver.tap(point);
}

void continent(Driver& driver) {
    flag(driver);
    Explorer child(driver);
    child.paintFlag();
    child.waitForGame("continentgame");
}

void placing(Driver& driver) {
    continent(driver);
    Explorer child(driver);
    child.touchContinent();
    child.waitForGame("placegame");
}

void reward(Driver& driver) {
    placing(driver);
    Explorer child(driver);
    // Asked before the country is placed, because the answer must describe the progress from
    // before this game. Only a first win has a suitcase to open.
    const bool firstTime = !driver.app().gProgressManager.isGameCompleted(kCountry);
    child.placeCountry();
    driver.waitForScene(scene::kGameCompleted);
    if (firstTime) child.openSuitcase();
    driver.wait(500ms);
}

/// Every sticker has been won, and every other one stuck in.
void stickers(Driver& driver) {
    ProgressManager& progress = driver.app().gProgressManager;
    bool stuck = false;
    for (const std::string& country : driver.app().gCountryInfoManager.getCountriesIds()) {
        // Flips before use, so the first, third and fifth countries get their stickers placed. The
        // checks skip what is already done, which lets the stop be visited again with the same
        // progress.
        stuck = !stuck;
        if (!progress.isGameCompleted(country)) progress.completeGame(country);
        if (stuck && progress.getStickerStatus(country) != sticker::kPlaced) progress.placeSticker(country);
    }
    Explorer(driver).openFromMenu("diarybutton", scene::kAlbum);
    driver.wait(500ms);
}

} // namespace

std::vector<Stop> geographyStops() {
    return {{"map", wholeMap},
            {"map-zooming", wholeMap, zoom},
            {"map-zoomed", zoomedMap, dragMap},
            {"country-popup", popup},
            {"tracing", halfTraced},
            {"flag", flag},
            {"continent", continent},
            {"placing", placing},
            {"reward", reward},
            {"stickers", stickers}};
}

} // namespace pimbella::tour
