/*
 * Opens the dressing room from the main menu, dresses the figure in a hat and a dress, and goes on
 * to the flags, a photo or the album. The other stops all start with room(), which also resets the
 * album file before the room opens.
 */
#include "tour/stops.hpp"

namespace pimbella::tour {
namespace {

constexpr int kPhotos = 3;

void room(Driver& driver) {
    std::ignore = driver.engine().files.write(inDocuments("fotoalbum.json"), "{}"); // or each tour would add to it
    driver.tap({.item = "dressupbutton"});
    driver.waitForScene(scene::kDressingRoom);
    // Each category is tapped before the thumbnail that belongs to it.
    for (const char* file :
         {"categories/hats", "thumbs/spain-peineta", "categories/dresses", "thumbs/spain-flamenco"}) {
        driver.tap({.file = file});
    }
    driver.wait(1s);
}

void sparkle(Driver& driver, int frame) {
    swing(driver, frame, driver.engine().screen.centre() - Vec2{0, 100}, {120, 120});
}

void flags(Driver& driver) {
    room(driver);
    driver.tap({.file = "flagselectorbutton"});
    driver.wait(500ms);
}

void takePhoto(Driver& driver) {
    driver.tap({.item = "camerabutton"});
    driver.waitForScene(scene::kShowPicture);
}

void viewer(Driver& driver) {
    room(driver);
    takePhoto(driver);
}

void album(Driver& driver) {
    room(driver);
    for (int i = 0; i < kPhotos; ++i) {
        takePhoto(driver);
        // takePhoto() ends with the picture showing, so it is put away before the camera is needed
        // again, and before the album button after the last round.
        driver.engine().scenes.hideOverlay();
        driver.wait(1s);
    }
    driver.tap({.item = "albumbutton"});
    driver.waitFor({.file = "albumbackground"});
    driver.wait(500ms);
}

} // namespace

std::vector<Stop> dressUpStops() {
    return {{"dressing-room", room, sparkle}, {"dressing-flags", flags}, {"photo", viewer}, {"photo-album", album}};
}

} // namespace pimbella::tour
