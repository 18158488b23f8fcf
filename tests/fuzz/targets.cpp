/*
 * Holds the table of fuzz targets and the harness that runs them all in one long-lived app. A run
 * clears the app, fixes the random seed, lets the target read the bytes, then clears again and
 * empties the documents, so that inputs do not affect each other. To keep runs fast, the app works
 * on a mirror of the real resources in which every picture is tiny.
 */
#include "fuzz/targets.hpp"

#include "fuzz/readers.hpp"

#include <filesystem>
#include <fstream>

namespace pimbella::fuzz {

namespace fs = std::filesystem;

namespace {

// Each name serves twice: as the value of --target and as the folder of kept cases.
constexpr Target kTargets[] = {
    {"options", readOptions},         {"progress", readProgress},   {"reserve", readReserve},
    {"reservelist", readReserveList}, {"photolist", readPhotoList}, {"layout", readLayout},
    {"actions", readActions},         {"skeleton", readSkeleton},   {"drawing", readDrawing},
};

std::string withTinyPictures(const fs::path& copy) {
    const fs::path tiny = copy / "tiny.png";
    std::ofstream(tiny, std::ios::binary) << encodePng({4, 4, {255, 255, 255, 255}}).value();

    const fs::path content = settingsFor({}).engine.resources;
    for (const auto& entry : fs::recursive_directory_iterator(content)) {
        const fs::path& file = entry.path();
        const fs::path place = copy / file.lexically_relative(content);
        // The iterator gives a directory before its contents, so the parent of each link already
        // exists.
        if (entry.is_directory()) {
            fs::create_directory(place);
        } else {
            fs::create_symlink(file.extension() == ".png" || file.extension() == ".jpg" ? tiny : file, place);
        }
    }
    return copy;
}

} // namespace

std::span<const Target> targets() {
    return kTargets;
}

void exercise(Engine& engine, Millis time) {
    // The snapshot is thrown away; making it is what runs the drawing code.
    const auto draw = [&] { engine.screen.snapshot(engine.stage, engine.screen.bounds()); };
    draw();
    // A whole touch in the middle of the screen, before any step runs.
    for (const Phase phase : {Phase::Began, Phase::Moved, Phase::Ended}) {
        engine.input.touch({phase, engine.screen.centre(), 1});
    }
    // Rounds up to whole steps; with 0 ms none runs.
    for (Duration passed{}; passed < time; passed += kStep) engine.step();
    draw();
}

Harness::Harness() : driver({.resources = withTinyPictures(resources.path()), .startScene = scene::kReload}) {}

void Harness::run(const Target& target, std::string_view bytes) {
    Engine& engine = driver.engine();
    // Leaves whatever scene the input opened and removes what readers added to the view. The step
    // lets the engine act on the change before anything else happens.
    const auto clear = [&] {
        engine.scenes.gotoScene(scene::kReload);
        viewOf(driver.app()).removeChildren();
        engine.audio.stopAll();
        engine.step();
    };
    // Also covers a run before this one that an exception cut short, since the clearing at its end
    // was then skipped.
    clear();
    // The same seed for every input, so that a failure can be repeated from its bytes alone.
    engine.random = Random(1);
    target.read(driver.app(), bytes);
    clear();
    driver.takeLog();
    // Saves of one input must not be found by the next.
    for (const fs::path& file : fs::directory_iterator(driver.options().documents)) fs::remove(file);
}

} // namespace pimbella::fuzz
