/*
 * Checks partial drawing against whole drawing over a tour of the stops and a spell of the monkey.
 * `Comparison` hangs on the driver's `afterStep`, so the steps taken by a visit, a stop's play or
 * the monkey are all drawn and compared without those knowing of it. `checkDamage` moves the
 * driver along and keeps the place name current for the error message.
 */
#include "tour/damage.hpp"

#include "drive/monkey.hpp"
#include "engine/render/renderer.hpp"

#include <filesystem>
#include <fstream>

namespace pimbella::tour {
namespace {

constexpr int kFramesAtEachStop = 30;

void save(const Bitmap& picture, const std::filesystem::path& path) {
    const auto png = encodePng(picture);
    // A picture that could not be encoded leaves no file.
    if (png) std::ofstream(path, std::ios::binary) << *png;
}

/// Compares every frame that the driver draws with the same frame drawn whole.
class Comparison {
public:
    explicit Comparison(Driver& driver) : driver_(driver) {
        // A screenshot is drawn into a picture of its own; the frame is kept in one just like it, not in a back
        // buffer of another form.
        driver.engine().screen.keeping = Renderer::Keeping::InCopy;
        // The hook holds `this`, which is why the class cannot be copied and why the destructor
        // clears it. The driver must outlive the comparison.
        driver.afterStep = [this] { check(); };
    }
    Comparison(const Comparison&) = delete;
    Comparison& operator=(const Comparison&) = delete;
    ~Comparison() { driver_.afterStep = nullptr; }

    void setPlace(std::string place) { place_ = std::move(place); }
    int frames() const { return frames_; }
    double damaged() const { return damaged_; }

private:
    void check() {
        ++frames_;
        // This draws the frame that is compared below, so it must come first. Each frame adds the
        // share of it that was drawn again, which the summary turns into an average.
        damaged_ += driver_.draw().damaged;
        Screen& screen = driver_.engine().screen;
        const Bitmap kept = screen.keptFrame();
        const Bitmap whole = screen.screenshot();
        if (kept == whole) return;

        // Pictures of different sizes cannot be compared one pixel at a time, so then every pixel
        // of the whole frame counts as wrong.
        std::size_t wrong = whole.pixels.size();
        if (kept.pixels.size() == wrong) {
            wrong = 0;
            for (std::size_t i = 0; i < whole.pixels.size(); ++i) wrong += kept.pixels[i] != whole.pixels[i] ? 1 : 0;
        }
        const std::filesystem::path folder = std::filesystem::temp_directory_path();
        // The names are fixed, so a later failure overwrites these pictures.
        save(kept, folder / "pimbella-kept.png");
        save(whole, folder / "pimbella-whole.png");
        // The braces in the file name stand in an argument and not in the format string, so they
        // are printed as they are.
        throw std::runtime_error(fmt::format("{}, frame {} at {} ms: {} pixels differ from a whole frame (see {})",
                                             place_, frames_, driver_.now().count(), wrong,
                                             (folder / "pimbella-{kept,whole}.png").string()));
    }

    Driver& driver_;
    std::string place_ = "start";
    int frames_ = 0;
    double damaged_ = 0;
};

} // namespace

void checkDamage(const LaunchOptions& options, Millis monkeyTime) {
    Driver driver(options);
    Comparison comparison(driver);
    for (const Stop& stop : stops()) {
        // Tells a difference during the journey from one at the stop itself.
        comparison.setPlace(fmt::format("on the way to {}", stop.name));
        visit(driver, stop);
        comparison.setPlace(std::string(stop.name));
        for (int frame = 0; frame < kFramesAtEachStop; ++frame) {
            if (stop.play != nullptr) stop.play(driver, frame);
            driver.step();
        }
        // Empties the driver's notes, which would otherwise pile up over the tour.
        driver.takeLog();
    }
    comparison.setPlace("the monkey");
    visit(driver, stopNamed("menu"));
    drive::Monkey(driver, options.seed, drive::Monkey::BackKey::Yes).play(monkeyTime);
    // Shares of 1, 0.25 and 0.25 over three frames add up to 1.5 and print as 50.0 %. The maximum
    // avoids dividing by zero when no frame was drawn.
    fmt::print("{} frames drew {:.1f} % of their pixels again, and each was the same as a whole frame\n",
               comparison.frames(), 100 * comparison.damaged() / std::max(comparison.frames(), 1));
}

} // namespace pimbella::tour
