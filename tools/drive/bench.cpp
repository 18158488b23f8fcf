/*
 * Measures what steps and drawing cost. `bench` times each step and the drawing after it and
 * reduces the samples to percentiles, while `layerCost` times a fixed load of blended rectangles
 * on the same renderer. Both wait for the renderer to finish inside the timed part, so that queued
 * work counts too.
 */
#include "drive/bench.hpp"

#include "drive/driver.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/renderer.hpp"

#include <unistd.h>

#include <fstream>

namespace pimbella::drive {
namespace {

/// Several layers a frame, so that clearing the frame hardly counts.
constexpr int kLayers = 8;
constexpr int kLayerFrames = 9;

} // namespace

double timed(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return (std::chrono::steady_clock::now() - start) / 1.0ms;
}

double percentile(std::vector<double> values, std::size_t percent) {
    std::ranges::sort(values);
    // The rank is rounded up and then turned into an index: of 9 values, percent 50 gives (450 +
    // 99) / 100 = 5, so index 4, the middle one. Needs at least one value and a percent from 1 to
    // 100.
    return values[(values.size() * percent + 99) / 100 - 1];
}

double layerCost(Screen& screen) {
    const Size size = screen.pixelSize();
    const auto width = static_cast<int>(size.width);
    const auto height = static_cast<int>(size.height);
    const Paint veil{.texture = Texture::fromBitmap({width, height, {200, 120, 40, 128}})};
    Canvas canvas(width, height, kBlack, 1);
    for (int i = 0; i < kLayers; ++i) canvas.rect(canvas.begin({}), veil, {0, 0, size.width, size.height});
    const DrawList layers = canvas.finish();

    std::vector<double> times(kLayerFrames);
    for (double& time : times) {
        time = timed([&] {
            screen.renderer().draw(layers);
            screen.renderer().finish();
        });
    }
    return percentile(times, 50) / kLayers;
}

double residentMegabytes() {
    double pages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

BenchResult bench(Driver& driver, int frames) {
    std::vector<double> logic;
    std::vector<double> whole;
    std::vector<double> drawCalls;
    std::vector<double> damaged;
    const auto draw = [&] {
        const FrameCost cost = driver.draw();
        drawCalls.push_back(static_cast<double>(cost.drawCalls));
        damaged.push_back(cost.damaged);
    };
    // In the real app the context, the shaders and the textures on screen are there from earlier frames.
    draw();
    // Drops the samples of that first frame, which would otherwise count in the medians.
    drawCalls.clear();
    damaged.clear();
    do {
        logic.push_back(timed([&] { driver.step(); }));
        // Adds the step that belongs to this drawing, so that the percentiles are taken over whole
        // frames.
        whole.push_back(logic.back() + timed(draw));
    } while (--frames > 0);

    // Read before `layerCost` adds its own texture and canvas to the process.
    const double memory = residentMegabytes();
    return {.p50 = percentile(whole, 50),
            .p99 = percentile(whole, 99),
            .logic = percentile(logic, 50),
            .layer = layerCost(driver.engine().screen),
            .drawCalls = static_cast<int>(percentile(drawCalls, 50)),
            .damaged = percentile(damaged, 50),
            .residentMegabytes = memory};
}

} // namespace pimbella::drive
