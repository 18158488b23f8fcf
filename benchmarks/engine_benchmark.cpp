#include "crowd.hpp"
#include "engine/render/renderer.hpp"

#include <benchmark/benchmark.h>

namespace engine {
namespace {

/// Milliseconds until the frame's last pixel is drawn.
double timeFrame(Screen& screen) {
    const auto start = std::chrono::steady_clock::now();
    screen.draw();
    screen.renderer().finish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// `layers` is the cost of the crowd in full-screen layers, and should stay below 15. The two are drawn in turn and
/// the best frame of each counts, so that other work on the machine does not decide the ratio.
void drawCrowd(benchmark::State& state) {
    Crowd crowd(static_cast<float>(state.range(0)) / 100);
    Screen& screen = crowd.engine.screen;
    screen.fullRedraw = true; // The board and the layer take turns, so every frame would be drawn whole anyway.
    const std::size_t drawCalls = screen.draw().drawCalls;
    double board = std::numeric_limits<double>::max();
    double layer = board;
    for ([[maybe_unused]] const auto frame : state) {
        crowd.engine.step();
        crowd.showBoard();
        const double boardNow = timeFrame(screen);
        state.SetIterationTime(boardNow / 1000);
        board = std::min(board, boardNow);
        crowd.showLayer();
        layer = std::min(layer, timeFrame(screen));
    }
    state.counters["crowd_ms"] = board;
    state.counters["layer_ms"] = layer;
    state.counters["layers"] = board / layer;
    state.counters["draw_calls"] = static_cast<double>(drawCalls);
}

/// One step of logic, which should stay below 2 ms.
void stepCrowd(benchmark::State& state) {
    Crowd crowd(1);
    for ([[maybe_unused]] const auto frame : state) crowd.engine.step();
}

BENCHMARK(drawCrowd)
    ->ArgName("zoom_percent")
    ->Arg(25)
    ->Arg(100)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(stepCrowd)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace engine
