#include "engine/engine.hpp"

#include "engine/base/heap.hpp"

#include <algorithm>
#include <thread>
#include <utility>

namespace engine {

namespace {

/// Enough to decode a screen's pictures while another is played, leaving the rest of the machine to the GPU driver.
constexpr int kMostPreparationThreads = 3;

int threadsFor(const EngineSettings& settings) {
    if (settings.preparationThreads != EngineSettings::kAutomatic) return std::max(0, settings.preparationThreads);
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, kMostPreparationThreads);
}

} // namespace

Engine::Engine(const EngineSettings& settings)
    : random(settings.seed), device(log, settings.device), files(log, settings.resources, settings.documents),
      textures(files, threadsFor(settings)),
      screen(stage, settings.content, settings.window, settings.title, settings.offScreen),
      audio(clock, files, !settings.offScreen) {
    screen.fullRedraw = settings.fullRedraw;
    tuneHeap();
    screen.beforeDrawing = [this](Renderer& renderer) { preparation.beforeFrame(renderer); };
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
