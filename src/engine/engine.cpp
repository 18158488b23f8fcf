#include "engine/engine.hpp"

#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

namespace {

/// Left to itself, glibc soon serves even whole pictures from its heaps, which seldom shrink: the app would stay as
/// large as the largest screens it has shown. Blocks with a mapping of their own go back to the system when freed.
void returnPicturesToTheSystem() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 2 * 1024 * 1024);
    // What every frame allocates and frees must stay in the heap, or every frame pays for fresh pages.
    mallopt(M_TRIM_THRESHOLD, 16 * 1024 * 1024);
#endif
}

} // namespace

Engine::Engine(const EngineSettings& settings)
    : random(settings.seed), device(log, settings.device), files(log, settings.resources, settings.documents),
      screen(stage, settings.content, settings.window, settings.title, settings.offScreen),
      audio(clock, files, !settings.offScreen) {
    returnPicturesToTheSystem();
}

Engine::~Engine() {
    shutDown();
}

void Engine::step() {
    clock.advance();
    tweens.advance();
    input.advance();
    physics.step();
    audio.advance();
    clock.onFrame.emit();
    freeLeaving();
}

void Engine::shutDown() {
    scenes.clear();
    stage.removeChildren();
    freeLeaving();
}

void Engine::freeLeaving() {
    // In the order they left; a destructor may remove more things.
    while (!leaving_.empty()) {
        for (std::shared_ptr<void>& thing : std::exchange(leaving_, {})) thing.reset();
    }
}

} // namespace engine
