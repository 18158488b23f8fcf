/*
 * Times the frames of whole plays and prints a table row for each. `launched` brings a new driver
 * through the splash to the menu, and `timeFrames` then hangs a hook on its steps while a function
 * plays by touch. The hook draws after each step, adds up both costs and notes the frames over the
 * budget.
 */
#include "tour/plays.hpp"

#include "drive/bench.hpp"
#include "drive/explorer.hpp"

#include <fmt/ranges.h>

namespace pimbella::tour {
namespace {

/// A frame over this is a stall that a child sees.
constexpr double kBudgetMs = 40;

constexpr const char* kCountries[] = {"japan", "kenya", "peru"};
constexpr int kSplashFrames = 30;

/// Times every frame of `play`, leaving out those in which a scene is built or first drawn.
void timeFrames(Driver& driver, const std::string& what, const std::function<void()>& play) {
    Owner watching;
    bool changing = false;
    // Either signal marks the frame, so both the one that starts a change and the one that
    // completes it are left out.
    for (Signal<>* change : {&driver.engine().scenes.onChangeBegins, &driver.engine().scenes.onChangeEnds}) {
        change->connect(watching, [&] { changing = true; });
    }
    double slowest = 0;
    std::vector<std::string> stalls;
    driver.afterStep = [&] {
        const double drawing = drive::timed([&] { driver.draw(); });
        const double frame = driver.lastStepMs() + drawing;
        // Clears the mark as it reads it, so a change costs one frame of the record. The frame has
        // been drawn by then, so that its first-time work does not slip into the next one.
        if (std::exchange(changing, false)) return;
        slowest = std::max(slowest, frame);
        // The budget itself still passes: 40 ms is not listed, 41 ms is.
        if (frame > kBudgetMs)
            stalls.push_back(fmt::format("{:.0f} ms ({:.0f} drawing) at {} ms in {}", frame, drawing,
                                         driver.now().count(), driver.scene()));
    };
    play();
    // The hook refers to local variables of this function, so it must not stay on the driver after
    // the return.
    driver.afterStep = nullptr;
    fmt::print("| {} | {:.0f} | {} |\n", what, slowest, fmt::join(stalls, "; "));
    std::fflush(stdout);
}

/// As in every real run, the first splash comes first: the drawing is rehearsed while it shows.
std::unique_ptr<Driver> launched(const LaunchOptions& options) {
    auto driver = std::make_unique<Driver>(options);
    enter(*driver, scene::kOrnSplash);
    for (int frame = 0; frame < kSplashFrames; ++frame) {
        driver->step();
        driver->draw();
    }
    enter(*driver, scene::kMainMenu);
    return driver;
}

} // namespace

void playAndTime(const LaunchOptions& options) {
    for (const char* country : kCountries) {
        // Each country gets a new driver, so its times do not gain from what the last driver had
        // loaded.
        const auto launch = launched(options);
        Driver& driver = *launch;
        Explorer child(driver);
        timeFrames(driver, fmt::format("the book of {}", country), [&] {
            child.openFromMenu("geographybutton", scene::kWorldMap);
            child.travelTo(country);
            child.playGames();
        });
    }
    const auto launch = launched(options);
    Driver& driver = *launch;
    // Done before the timing starts, so the way to the dressing room is not part of the album's
    // row.
    visit(driver, stopNamed("dressing-room"));
    timeFrames(driver, "the photo album", [&] {
        for (int photo = 0; photo < 3; ++photo) {
            driver.tap({.item = "camerabutton"});
            driver.waitForScene(scene::kShowPicture);
            // The picture has to be put away before the camera button can be tapped for the next
            // photo.
            driver.engine().scenes.hideOverlay();
            driver.wait(1s);
        }
        driver.tap({.item = "albumbutton"});
        driver.waitFor({.file = "albumbackground"});
        // Goes on stepping after the album shows, so that the frames which follow its opening are
        // timed as well.
        driver.wait(2s);
    });
}

} // namespace pimbella::tour
