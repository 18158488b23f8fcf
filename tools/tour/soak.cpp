#include "tour/soak.hpp"

#include "drive/monkey.hpp"

namespace pimbella::tour {
namespace {

/// Drawing costs far more than a step. A prime, so as not to keep time with any animation.
constexpr int kStepsBetweenFrames = 151;

constexpr int kMostMoves = 12;
constexpr Millis kPatience = 2s;

bool atTheMenu(const Driver& driver) {
    return driver.scene() == scene::kMainMenu && !driver.overlay() && !driver.engine().scenes.fading();
}

/// The one thing to do on this screen in order to leave it.
void headBack(Driver& driver, bool byKey) {
    const bool onSplash = driver.scene() == scene::kOrnSplash || driver.scene() == scene::kLicenseSplash;
    if (byKey && !onSplash) return driver.back();
    for (const drive::Query& way : {drive::Query{.item = "closebutton"}, {.animation = "waitfortouch"}}) {
        if (driver.sees(way)) return driver.tap(way);
    }
    if (driver.sees({.file = "common/backbutton"})) return driver.tap({.file = "common/backbutton"});
    // A backdrop, or the title.
    driver.tap({driver.app().gWideScreenCorrection + 10, driver.engine().screen.centre().y});
}

void findTheMenu(Driver& driver, bool byKey) {
    for (int move = 0; move < kMostMoves; ++move) {
        if (driver.waitUntil([&] { return atTheMenu(driver); }, kPatience)) return;
        headBack(driver, byKey);
    }
    throw std::runtime_error("no way back to the menu from " + driver.overlay().value_or(driver.scene()));
}

} // namespace

void soak(const LaunchOptions& options, const Stop& stop, Millis time) {
    Driver driver(options);
    visit(driver, stop);
    driver.drawEvery(kStepsBetweenFrames);

    drive::Monkey monkey(driver, options.seed, drive::Monkey::BackKey::Yes);
    while (time > 0ms) {
        const Millis start = driver.now();
        monkey.play(time);
        time -= driver.now() - start;
        if (driver.exited()) driver.restart();
    }

    if (!stop.deadEnd) findTheMenu(driver, options.platform == "Android" && options.seed % 2 == 1);
    if (!driver.log().missing.empty()) throw std::runtime_error("missing: " + driver.log().missing.front());
}

} // namespace pimbella::tour
