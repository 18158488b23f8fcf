#pragma once

#include "tour/stops.hpp"

namespace pimbella::tour {

/// Visits every stop and plays there, then lets the monkey play, drawing every frame as the app does, only what
/// changed. After each frame, what the screen keeps must be, pixel for pixel, what drawing the frame whole gives.
/// Throws at the first frame that differs, and leaves both pictures in the temporary folder.
void checkDamage(const LaunchOptions& options, Millis monkeyTime);

} // namespace pimbella::tour
