#pragma once

#include "tour/stops.hpp"

namespace pimbella::tour {

/// Hands the app to the monkey at a stop, then finds the way back to the main menu as a child would. Throws when a
/// resource was missing or there was no way back.
void soak(const LaunchOptions& options, const Stop& stop, Millis time);

} // namespace pimbella::tour
