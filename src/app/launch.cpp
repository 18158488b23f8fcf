/*
 * Translates the command line's options into the app's settings, and later starts the app that was
 * made from them. The two steps are separate so that a caller can create the app in between.
 */
#include "app/launch.hpp"

#include "app/startup.hpp"

#include <filesystem>

namespace pimbella {

AppSettings settingsFor(const LaunchOptions& options) {
    // Relative to the program, not to the working directory: a program in /opt/bin looks in
    // /opt/content once the path is normalised.
    const std::filesystem::path built = std::filesystem::path(programDirectory()) / ".." / "content";
    const std::string resources = options.resources.empty() ? built.lexically_normal().string() : options.resources;
    if (!std::filesystem::is_directory(resources)) {
        throw std::runtime_error(fmt::format("no resource directory at {} (scripts/build.sh makes it)", resources));
    }
    const DeviceSettings device{
        .language = options.language, .platformName = options.platform, .simulator = options.simulator};
    return {.engine = {.window = options.size,
                       .fullRedraw = options.fullRedraw,
                       .resources = resources,
                       .documents = options.documents,
                       .device = device,
                       .seed = options.seed,
                       .preparationThreads = options.preparationThreads},
            .developerDeviceId = options.developerDeviceId,
            .privacyPolicy = options.privacyPolicy,
            .startScene = options.startScene,
            .debug = options.debug};
}

void launch(App& app) {
    startUp(app);
    const auto& first = app.settings.startScene;
    // Scene names are defined during startUp, so the question can only be asked after it; before
    // that, no name would be known.
    if (first && !app.engine.scenes.knows(*first)) throw std::runtime_error("no such scene: " + *first);
}

} // namespace pimbella
