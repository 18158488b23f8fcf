/*
 * Decides where "back" leads, in order: close an open overlay, follow a fixed route from the
 * current scene, or return to the previous scene in the history. The history has the newest scene
 * at the front and is filled through addHistory(), so its second entry is the one to return to.
 */
#include "core/libs/navigationbuttons/backbutton.hpp"

#include "core/app.hpp"
#include "core/libs/navigationbuttons/routes.hpp"
#include "core/libs/pressable.hpp"

namespace pimbella {

namespace {

constexpr Millis kSpringTime = 500ms;
constexpr std::size_t kHistoryLength = 5;

constexpr Route kRoutes[] = {
    {scene::kBookScene, scene::kWorldMap}, {"worldmap", scene::kMainMenu},
    {"dressup", scene::kMainMenu},         {"animalreserve.animalreserve", scene::kMainMenu},
    {"selectreserve", scene::kMainMenu},   {"kitchen", scene::kMainMenu},
    {"stickers", scene::kMainMenu},
};

} // namespace

BackButton::BackButton(Engine& engine, App& app, Vec2 corner)
    : Image(engine, kBackButtonPicture, kBackButtonSize), app(app) {
    anchor = kTopRight;
    moveTo(corner);
    swallowTaps();
    // The action waits as long as the spring lasts, so the press animation plays out before the
    // scene changes.
    makePressable(*this, app.gSoundManager,
                  {.springTime = kSpringTime, .actionDelay = kSpringTime, .action = [this] { doAction(); }});
}

void BackButton::doAction() {
    SceneManager& scenes = engine().scenes;
    if (scenes.overlayName()) return scenes.hideOverlay(kSceneFade);
    if (const char* target = followRoutes(kRoutes, scenes.currentName())) {
        return app.gotoScene(target, {.fade = kSceneFade}, AddToHistory::No);
    }
    // The first entry is the current scene, so a single one leaves nowhere to go.
    if (pHistory.size() < 2) return;

    // Copied, because the erase below destroys the entry. It takes out the current scene along
    // with the previous one.
    const SceneHistoryEntry previous = pHistory[1];
    pHistory.erase(pHistory.begin(), pHistory.begin() + 2);
    app.gotoScene(previous.scene, previous.params);
}

void BackButton::addHistory(const std::string& sceneName, const SceneOptions& options) {
    // Loading scenes are no place to return to, and a scene entered twice in a row counts once.
    if (contains(sceneName, "loading") || (!pHistory.empty() && pHistory.front().scene == sceneName)) return;
    pHistory.insert(pHistory.begin(), {sceneName, options});
    // The oldest entry stays for the whole run; the one above it makes way.
    if (pHistory.size() > kHistoryLength) pHistory.erase(pHistory.end() - 2);
}

} // namespace pimbella
