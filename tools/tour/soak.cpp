#include "tour/soak.hpp"

#include "drive/monkey.hpp"

namespace pimbella::tour {
namespace {

/// Drawing costs far more than a step. A prime, so as not to keep time with any animation.
constexpr int kStepsBetweenFrames = 151;

constexpr int kMostMoves = 12;
constexpr Millis kPatience = 2s;

/// Under the sanitizers, decoding the same pictures at every change of scene would take most of a soak's time. This
/// holds on to those of the screens that have been left.
class PictureStore {
public:
    /// Until the app is restarted.
    explicit PictureStore(Engine& engine) : engine_(engine) {
        engine.scenes.onChangeBegins.connect(watching_, [this] {
            std::vector<FileRef> files;
            collect(engine_.stage, files);
            std::ranges::move(engine_.textures.prefetch(files), std::back_inserter(held_));
        });
    }

private:
    void collect(DisplayObject& object, std::vector<FileRef>& files) {
        if (const auto file = object.describe().file; file && seen_.insert(*file).second) {
            // A skeleton's picture lies beside it.
            files.emplace_back(file->ends_with(".json") ? file->substr(0, file->rfind('.')) + ".png" : *file);
        }
        if (const Group* group = object.asGroup()) {
            for (DisplayObject* child : group->children()) collect(*child, files);
        }
    }

    Engine& engine_;
    std::set<std::string> seen_;
    std::vector<TextureRef> held_;
    Owner watching_;
};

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
    std::optional<PictureStore> pictures(driver.engine());
    visit(driver, stop);
    driver.drawEvery(kStepsBetweenFrames);

    drive::Monkey monkey(driver, options.seed, drive::Monkey::BackKey::Yes);
    while (time > 0ms) {
        const Millis start = driver.now();
        monkey.play(time);
        time -= driver.now() - start;
        if (!driver.exited()) continue;
        pictures.reset();
        driver.restart();
        pictures.emplace(driver.engine());
    }

    if (!stop.deadEnd) findTheMenu(driver, options.platform == "Android" && options.seed % 2 == 1);
    if (!driver.log().missing.empty()) throw std::runtime_error("missing: " + driver.log().missing.front());
}

} // namespace pimbella::tour
