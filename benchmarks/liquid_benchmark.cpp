#include "engine/base/random.hpp"
#include "engine/physics/fluid.hpp"

#include <benchmark/benchmark.h>

namespace engine {
namespace {

Obstacle slab(Size size, Vec2 at, Vec2 shift = {}) {
    const Vec2 right{size.width / 2, 0};
    const Vec2 down{0, size.height / 2};
    return {{at - right - down, at + right - down, at + right + down, at - right + down}, shift};
}

/// One step of a liquid in a blender's jar with the blade running. With 2,000 particles it should stay below 6 ms,
/// and the time should grow in step with their number.
void stepLiquid(benchmark::State& state) {
    Fluid fluid({.region = Box::centred({1400, 1000})});
    fluid.setCapacity(42000);
    Random random(1);
    for (int i = 0; i < state.range(0); ++i) {
        fluid.add({random.real(-100, 100), random.real(-200, 0)}, {}, {random.real(), random.real(), 0});
    }
    std::vector<Obstacle> jar{slab({30, 900}, {-125, 0}), slab({30, 900}, {125, 0}), slab({280, 30}, {0, 20}), {}};

    float bladeX = 0;
    float direction = 5;
    const auto step = [&] {
        bladeX += direction;
        jar.back() = slab({5, 150}, {bladeX, -55}, {direction, 0});
        if (std::abs(bladeX) >= 40) direction = -direction;
        fluid.step({0, 300}, jar);
    };
    for (int i = 0; i < 60; ++i) step();
    for ([[maybe_unused]] const auto frame : state) step();
    state.counters["particles"] = static_cast<double>(fluid.size());
}

BENCHMARK(stepLiquid)->ArgName("particles")->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace engine
