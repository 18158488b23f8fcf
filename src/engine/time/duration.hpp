#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

using namespace std::chrono_literals;
using Millis = std::chrono::milliseconds;

/// Time on the engine's clock, in thirds of a millisecond: both a millisecond and a step are whole numbers of them.
using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 3000>>;

inline constexpr int kStepsPerSecond = 30;
inline constexpr Duration kStep = Duration{1s} / kStepsPerSecond;
inline constexpr float kStepSeconds = 1.0F / kStepsPerSecond;

/// As a number of repeats or iterations: without end.
inline constexpr int kForever = -1;

} // namespace engine
