// The animal reserve at its fullest, on the real content.
#include "core/helpers.hpp"
#include "drive/bench.hpp"
#include "drive/driver.hpp"
#include "specialgames/animalreserve/animalreserve.hpp"

#include <benchmark/benchmark.h>

namespace pimbella::reserve {
namespace {

// Includes the walkers that the loaded zoo already has, so crowdedZoo adds only the difference.
constexpr int kWalkers = 200;

/// Saves the largest zoo with every cell painted by hand and a crowd of all kinds of walkers.
ReserveParams crowdedZoo(Engine& engine) {
    const ReserveParams params{.templateId = "africa"};
    auto [file, zoo] = load(engine.files, params, 0).value();
    std::vector<ItemData> walkers;
    std::map<std::string, Terrain> terrains;
    for (const Catalogue::Page& page : loadCatalogue(engine.files).pages) {
        for (const Catalogue::Entry& entry : page.entries) {
            if (entry.itemData.follow) walkers.push_back(entry.itemData);
            if (entry.itemData.isTerrain) terrains[entry.itemData.id] = terrainOf(entry.itemData);
        }
    }
    const std::vector<Cell> cells = allCells();
    // Each cell keeps its terrain's id and takes the entry that the catalogue gives for that id.
    for (const Cell cell : cells) zoo.pMapData[cell].terrain.entry = terrains[zoo.pMapData[cell].terrain.id].entry;

    auto count = std::ranges::count_if(zoo.pItems, [](const auto& item) { return item.itemData.follow.has_value(); });
    while (count < kWalkers) {
        const Cell cell = engine.random.pick(cells);
        const ItemData& walker = engine.random.pick(walkers);
        // A pair is drawn again unless the cell is free and its terrain is among those that the
        // walker follows. A rejected pair does not count, so the loop ends only if the zoo has
        // enough suitable cells for 200 walkers.
        if (!zoo.pMapData[cell].isFree || !contains(*walker.follow, zoo.pMapData.terrainAt(cell))) continue;
        zoo.pItems.push_back(newItem(walker, cell));
        // Keeps a later draw from putting a second walker on this cell.
        zoo.pMapData[cell].isFree = false;
        ++count;
    }
    file.save(zoo);
    return params;
}

void enter(Driver& driver, const char* name, const SceneParams& params = {}) {
    driver.gotoScene(name, params);
    driver.waitForScene(name);
}

void timeOpening(benchmark::State& state, Driver& driver, const ReserveParams& params) {
    // Passing through the loading scene first means that the reserve is entered from another
    // scene, whatever was open before.
    enter(driver, scene::kLoading);
    enter(driver, scene::kAnimalReserve, params);
    state.SetIterationTime(driver.lastBuildMs() / 1000);
}

void openNewZoo(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        Driver driver;
        timeOpening(state, driver, {.templateId = "africa"});
    }
}

void openCrowdedZoo(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        Driver driver;
        // The zoo is filled and saved inside the loop but stays out of the result, which is only
        // the build time that timeOpening reports.
        timeOpening(state, driver, crowdedZoo(driver.engine()));
    }
}

void saveCrowdedZoo(benchmark::State& state) {
    Driver driver;
    // The argument is evaluated before the call, so the crowded zoo is already saved when the
    // scene opens with the same params. All of this happens once, outside the timed loop.
    enter(driver, scene::kAnimalReserve, crowdedZoo(driver.engine()));
    for ([[maybe_unused]] auto _ : state) driver.suspend();
}

void frameOfCrowdedZoo(benchmark::State& state) {
    Driver driver;
    enter(driver, scene::kAnimalReserve, crowdedZoo(driver.engine()));
    driver.wait(10s); // Until everyone is under way.
    for ([[maybe_unused]] auto _ : state) {
        const drive::BenchResult result = drive::bench(driver, 150);
        // The median arrives in milliseconds and the library wants seconds. Divided by the time of
        // one layer, it also gives a figure that depends less on the machine.
        state.SetIterationTime(result.p50 / 1000);
        state.counters = {
            {"layers", result.p50 / result.layer}, {"logic_ms", result.logic}, {"draw_calls", result.drawCalls}};
    }
}

// The count is fixed because the library would otherwise repeat until the reported times add up to
// its minimum, and each repeat brings a new driver whose setup is not in those times.
BENCHMARK(openNewZoo)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);
BENCHMARK(openCrowdedZoo)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);
BENCHMARK(saveCrowdedZoo)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(frameOfCrowdedZoo)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pimbella::reserve
