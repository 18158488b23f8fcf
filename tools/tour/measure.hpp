#pragma once

#include "tour/stops.hpp"

namespace pimbella::tour {

// Each of these gives one row of a Markdown table; scripts/bench.sh has the headings.

/// Reaches the stop and plays there, drawing every frame as the app does.
std::string measureScreen(const LaunchOptions& options, const Stop& stop);

/// Saving the largest ready-made reserve, and taking a photo.
std::string measureBoardSave(const LaunchOptions& options);
std::string measurePhoto(const LaunchOptions& options);

/// Tours every stop again and again, printing resident memory. Throws when it has grown by more than a tenth since the
/// second tour.
void checkMemory(const LaunchOptions& options, int tours);

/// Saves a picture of the stop, a moment into playing there.
void photograph(const LaunchOptions& options, const Stop& stop, const std::string& path);

} // namespace pimbella::tour
