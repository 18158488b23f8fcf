/*
 * Measures what screens, saves, photos and repeated tours cost. Each measurement starts a driver
 * of its own, brings it to a stop with `visit`, and times its steps and drawing there.
 * `measureScreen` works through two callbacks that share local variables: the end of a scene
 * change marks the next frame as part of building, and `afterStep` draws and files the times
 * accordingly.
 */
#include "tour/measure.hpp"

#include "drive/bench.hpp"

#include <utility>

namespace pimbella::tour {
namespace {

using drive::percentile;
using drive::timed;

constexpr int kFrames = 300;
constexpr int kRepeats = 5;
constexpr int kFramesBeforeShot = 6;
constexpr int kStepsBetweenTourFrames = 60;
constexpr double kMostGrowth = 1.1;

/// A tour passes these on its way to others, and saves time by not setting out for them as well.
constexpr std::string_view kOnTheWay[] = {
    "title",         "menu",           "loading",      "map",       "map-zooming",   "map-zoomed",
    "country-popup", "tracing",        "flag",         "continent", "placing",       "kitchen",
    "fridge",        "stations-panel", "reserve-list", "reserve",   "dressing-room", "photo"};

void play(Driver& driver, const Stop& stop, int frame) {
    // The stop acts before the step, so the frame that follows can already show what it did.
    if (stop.play != nullptr) stop.play(driver, frame);
    driver.step();
}

std::string row(std::string_view what, std::vector<double> times) {
    // The median of the times, so that one slow repeat does not set the result.
    return fmt::format("| {} | {:.0f} |", what, percentile(std::move(times), 50));
}

} // namespace

std::string measureScreen(const LaunchOptions& options, const Stop& stop) {
    Driver driver(options);
    Owner watching;
    // Starts as true so that the very first frame counts as building too.
    bool built = true;
    double build = 0;
    double drawing = 0;
    std::vector<double> logic;
    std::vector<double> frames;
    double slowest = 0;
    driver.engine().scenes.onChangeEnds.connect(watching, [&] { built = true; });
    driver.afterStep = [&] {
        drawing = timed([&] { driver.draw(); });
        // A new screen's first frame hands its pictures to the GPU, which is part of building it.
        if (std::exchange(built, false)) {
            build = driver.lastBuildMs() + drawing;
            // Forgets the frames of the screens passed on the way. The return then keeps this
            // frame out of the lists: a build of 80 ms and a first drawing of 20 ms give 100 ms of
            // building and no frame time.
            slowest = 0;
            return;
        }
        logic.push_back(driver.lastStepMs());
        frames.push_back(driver.lastStepMs() + drawing);
        slowest = std::max(slowest, frames.back());
    };
    // As in every real run, the first splash comes first: it rehearses the drawing.
    if (stop.name != "maker-splash") {
        enter(driver, scene::kOrnSplash);
        driver.step();
    }
    visit(driver, stop);
    // The visit can end with a scene built but not yet drawn. One more step draws it, so that
    // `build` belongs to this screen and not to the one before.
    if (built) driver.step();

    // Some screens move on by themselves.
    const auto place = [&] { return std::pair{driver.scene(), driver.overlay()}; };
    const auto here = place();
    const double buildHere = build;
    // Kept apart from `slowest`, which goes back to zero if play leads to a new scene.
    double slowestHere = slowest;
    double memory = 0;
    // The medians cover play at the stop alone, while the slowest frame also counts those between
    // the screen's first frame and here.
    logic.clear();
    frames.clear();
    for (int frame = 0; frame < kFrames && place() == here; ++frame) {
        // Read before the frame, so that the last reading was taken while the screen was still the
        // one measured.
        memory = drive::residentMegabytes();
        play(driver, stop, frame);
        slowestHere = std::max(slowestHere, slowest);
    }
    const double median = percentile(frames, 50);
    // The sixth figure is the median frame in units of one layer's cost: 6 ms at 2 ms a layer
    // gives 3.0.
    return fmt::format("| {} | {:.0f} | {:.1f} | {:.1f} | {:.0f} | {:.1f} | {:.2f} | {:.0f} |", stop.name, buildHere,
                       median, percentile(frames, 99), slowestHere, median / drive::layerCost(driver.engine().screen),
                       percentile(logic, 50), memory);
}

std::string measureBoardSave(const LaunchOptions& options) {
    Driver driver(options);
    visit(driver, stopNamed("reserve"));
    std::vector<double> times(kRepeats);
    for (double& time : times) time = timed([&] { driver.suspend(); });
    return row("saving a reserve", times);
}

std::string measurePhoto(const LaunchOptions& options) {
    Driver driver(options);
    std::vector<double> times(kRepeats);
    for (double& time : times) {
        // Each repeat has to come back here, since the one before ended at the picture.
        visit(driver, stopNamed("dressing-room"));
        driver.draw();
        driver.tap({.item = "camerabutton"});
        // Set after the tap, so that the steps of the visit do not count. A photo's time is its
        // slowest single step, not the sum of them.
        driver.afterStep = [&] { time = std::max(time, driver.lastStepMs()); };
        driver.waitForScene(scene::kShowPicture);
        // The hook refers to this turn's `time`, so it must go before the next visit takes any
        // steps.
        driver.afterStep = nullptr;
    }
    return row("taking a photo", times);
}

void checkMemory(const LaunchOptions& options, int tours) {
    Driver driver(options);
    driver.drawEvery(kStepsBetweenTourFrames);
    Owner watching;
    // Drawing one step in 60 could miss a screen that shows briefly, so each new scene is drawn
    // once as it arrives.
    driver.engine().scenes.onChangeEnds.connect(watching, [&] { driver.draw(); });
    double second = 0;
    double last = 0;
    for (int tour = 1; tour <= tours; ++tour) {
        for (const Stop& stop : stops()) {
            if (std::ranges::count(kOnTheWay, stop.name) > 0) continue;
            visit(driver, stop);
            driver.draw();
            driver.takeLog(); // or the driver's own notes would grow
        }
        visit(driver, stopNamed("menu"));
        driver.draw(); // One frame lets go of the last screen's pictures, and the next frees them.
        driver.draw();
        last = drive::residentMegabytes();
        // The second tour sets the mark, as the first still fills what is loaded once. With 200 MB
        // there, anything over 220 MB at the end fails. A single tour is compared with itself and
        // passes.
        if (tour <= 2) second = last;
        fmt::print("| {} | {:.0f} |\n", tour, last);
        // Shows each row as soon as its tour is done, even when the output goes to a file or a
        // pipe.
        std::fflush(stdout);
    }
    if (last > second * kMostGrowth) {
        throw std::runtime_error(fmt::format("memory grew from {:.0f} to {:.0f} MB", second, last));
    }
}

void photograph(const LaunchOptions& options, const Stop& stop, const std::string& path) {
    Driver driver(options);
    visit(driver, stop);
    for (int frame = 0; frame < kFramesBeforeShot; ++frame) play(driver, stop, frame);
    driver.shot(path);
}

} // namespace pimbella::tour
