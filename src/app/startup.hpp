#pragma once

#include "core/app.hpp"

namespace pimbella {

/// An app whose content area suits the window of the settings. Nothing has been read yet, so a caller can listen to
/// its log before `startUp`.
std::unique_ptr<App> createApp(AppSettings settings);

/// Brings the services to life in their fixed order, each of which may use those before it, and enters the first
/// scene.
void startUp(App& app);

} // namespace pimbella
