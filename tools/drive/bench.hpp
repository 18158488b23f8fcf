#pragma once

#include "core/prelude.hpp"
#include "engine/display/screen.hpp"

namespace pimbella::drive {

class Driver;

/// What frames cost on this machine, now. Times are in milliseconds.
struct BenchResult {
    double p50 = 0; ///< A step, drawing, and waiting for the pixels.
    double p99 = 0;
    double logic = 0;   ///< The median step without drawing.
    double layer = 0;   ///< One blended full-screen layer: a yardstick that holds from machine to machine.
    int drawCalls = 0;  ///< Of the median frame.
    double damaged = 0; ///< The median share of the screen that a frame drew again, from 0 to 1.
    double residentMegabytes = 0;
};

/// Runs and draws at least one frame.
BenchResult bench(Driver& driver, int frames);

double timed(const std::function<void()>& work);
double percentile(std::vector<double> values, std::size_t percent);
double layerCost(Screen& screen);
double residentMegabytes();

} // namespace pimbella::drive
