#pragma once

#include "core/app.hpp"

namespace pimbella {

/// How to run the app, as the command line says it. The defaults are the same on every run.
struct LaunchOptions {
    Size size{1334, 750};
    std::string documents;
    std::string resources; ///< Empty for the content that was built beside the program.
    std::string language = "en";
    std::string platform = systemPlatformName();
    bool simulator = false;
    std::uint64_t seed = 1;
    std::optional<std::string> startScene;
    std::optional<std::string> developerDeviceId;
    std::optional<std::string> privacyPolicy;
    bool debug = false;
    bool fullRedraw = false;
    bool onScreen = false; ///< For the driver, which otherwise draws off screen; the app always draws on it.
    int preparationThreads = EngineSettings::kAutomatic;
};

/// The settings for a run off screen. Throws when the resource directory is not there.
AppSettings settingsFor(const LaunchOptions& options);

/// Starts the app up. Throws when the start scene that was asked for does not exist.
void launch(App& app);

} // namespace pimbella
