#pragma once

#include "tour/stops.hpp"

namespace pimbella::tour {

/// Plays as a child does, by touches, drawing every frame: the geography book for countries of three continents, and
/// the photo album with three photos. Prints each play's slowest frame outside the frames that change scene, and every
/// frame slower than a budget.
void playAndTime(const LaunchOptions& options);

} // namespace pimbella::tour
