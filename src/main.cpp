/*
 * Starts the program: it describes this machine as launch options and hands them, with play() as
 * the way to run, to runProgram().
 */
#include "app/commandline.hpp"
#include "app/startup.hpp"
#include "engine/platform/loop.hpp"

namespace pimbella {
namespace {

LaunchOptions thisMachine() {
    return {.documents = systemDocumentsDirectory("pimbella"),
            .language = systemLanguage(),
            .seed = static_cast<std::uint64_t>(systemSeconds())};
}

void play(const LaunchOptions& options) {
    AppSettings settings = settingsFor(options);
    // Set after settingsFor(), so these two values win over what it chose.
    settings.engine.offScreen = false;
    settings.engine.device.openAddresses = true;
    // Owns the app until the loop returns.
    const std::unique_ptr<App> app = createApp(std::move(settings));
    launch(*app);
    runInRealTime(app->engine);
}

} // namespace
} // namespace pimbella

int main(int argc, char** argv) {
    return pimbella::runProgram(argc, argv, "Pimbella: games about the world, for children of 3 to 8.",
                                pimbella::thisMachine(), pimbella::play);
}
