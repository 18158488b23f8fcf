#pragma once

#include "app/launch.hpp"

namespace pimbella::tour {

/// Opens a window with a GL context, as the app does, shows one cleared frame and says so: what a launch costs before
/// the app itself does anything.
void showBareWindow(const LaunchOptions& options);

} // namespace pimbella::tour
