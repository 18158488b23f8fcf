/*
 * Turns the release of Android's back key into one step of navigation, and logs resizes on every
 * platform. Nothing is answered until install has connected the listeners. A step tries its
 * choices in a fixed order: the exit setting, an open overlay, the splash screen, the routes
 * below, and last the on-screen back button.
 */
#include "core/libs/navigationbuttons/devicenavigationbuttonsmanager.hpp"

#include "core/app.hpp"
#include "core/libs/navigationbuttons/routes.hpp"

namespace pimbella {

namespace {

constexpr Route kRoutes[] = {
    {"mainmenu", scene::kLicenseSplash}, {"worldmap", scene::kMainMenu},     {"bookscene", scene::kWorldMap},
    {"album", scene::kMainMenu},         {"happycooking", scene::kMainMenu}, {"animalreserve", scene::kMainMenu},
    {"dressupgame", scene::kMainMenu},
};

} // namespace

void DeviceNavigationManager::install() {
    Engine& engine = app.engine;
    if (engine.device.platformName() == "Android") {
        pEventCallback = engine.input.onKey.connect(owner, [this](const KeyEvent& event) { return onKeyEvent(event); });
        engine.log.write("[Navigation] - System UI: status bar hidden");
    }
    engine.onResize.connect(owner, [&engine](Size pixels) {
        engine.log.print("[Navigation] - Resized to {} x {}; content {} x {}", pixels.width, pixels.height,
                         engine.screen.width(), engine.screen.height());
    });
}

bool DeviceNavigationManager::onKeyEvent(const KeyEvent& event) {
    const bool isBack = event.key == Key::Back;
    app.engine.log.print("[Navigation] - Key {} on {}", isBack ? "back" : "other", app.engine.device.platformName());
    // Only the release acts, so holding the key down cannot cause several steps.
    if (!isBack || event.down) return false;
    navigationActions();
    return true;
}

void DeviceNavigationManager::navigationActions() {
    Engine& engine = app.engine;
    if (app.gConfig.pBackButtonExits) return engine.device.requestExit();

    if (const auto& overlay = engine.scenes.overlayName()) {
        // The overlay lies on top, so it is dealt with before the scene's own route. A
        // "gamecompleted" overlay leads on to the world map instead of uncovering the game
        // beneath.
        return contains(*overlay, "gamecompleted") ? app.gotoScene(scene::kWorldMap) : engine.scenes.hideOverlay();
    }
    const std::string& current = engine.scenes.currentName();
    if (contains(current, "licensesplash")) return engine.device.requestExit();
    if (const char* target = followRoutes(kRoutes, current)) return app.gotoScene(target);
    // Without a back button nothing happens here, yet onKeyEvent still reports the key as
    // consumed.
    if (app.gBackButton) app.gBackButton->doAction();
}

} // namespace pimbella
