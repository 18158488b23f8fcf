#include "engine/engine.hpp"

#include "engine/base/heap.hpp"

#include <utility>

namespace engine {

Engine::Engine(const EngineSettings& settings)
    : random(settings.seed), device(log, settings.device), files(log, settings.resources, settings.documents),
      screen(stage, settings.content, settings.window, settings.title, settings.offScreen),
      audio(clock, files, !settings.offScreen) {
    screen.fullRedraw = settings.fullRedraw;
    tuneHeap();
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
