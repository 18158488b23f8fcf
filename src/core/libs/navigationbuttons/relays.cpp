/*
 * Implements the scenes that stand between two screens and move on by themselves. Each constructor
 * takes the target out of the scene's params, and didShow starts the next change, so the relay is
 * on screen before the target is asked for. Loading and ReloadScene hand the target its params and
 * stay where they are if no scene is named, while LanguageReload falls back on the main menu and
 * passes no params.
 */
#include "core/libs/navigationbuttons/relays.hpp"

#include "core/libs/navigationbuttons/routes.hpp"

namespace pimbella {

namespace {

constexpr Route kLoadingPictures[] = {
    {"animalreserve", "loadingreserve.png"},
    {"dressupgame", "loadingdressup.png"},
    {"happycooking", "loadingkitchen.png"},
    {"stickers", "loadingstickers.png"},
    {"", "loading.png"},
};

} // namespace

void gotoSceneLoading(App& app, const std::string& name, SceneParams params) {
    app.gotoScene(scene::kLoading, {kSceneFade, RelaySceneParams{name, std::move(params)}});
}

Loading::Loading(App& app, const SceneSetup& setup)
    : SoleScene(app, setup), target(setup.params.get<RelaySceneParams>()) {
    addBackground(std::string("resource/loading/") + followRoutes(kLoadingPictures, target.scene.value_or("")));
    showBackButton(false);
}

void Loading::didShow() {
    // One step later, so that the picture has been seen whole before the wait for the next screen.
    if (target.scene) untilHidden.after(1ms, [this] { app.gotoScene(*target.scene, {kRelayFade, target.params}); });
}

LanguageReload::LanguageReload(App& app, const SceneSetup& setup)
    : SoleScene(app, setup), target(setup.params.get<RelaySceneParams>().scene.value_or(scene::kMainMenu)) {}

void LanguageReload::willShow(const SceneParams& params) {
    // The base class goes first, so that hiding the back button has the last word.
    SoleScene::willShow(params);
    showBackButton(false);
}

void LanguageReload::didShow() {
    app.gotoScene(target, {.fade = kRelayFade}, AddToHistory::No);
}

ReloadScene::ReloadScene(App& app, const SceneSetup& setup)
    : SoleScene(app, setup), target(setup.params.get<RelaySceneParams>()) {}

void ReloadScene::didShow() {
    if (target.scene) app.gotoScene(*target.scene, {kRelayFade, target.params}, AddToHistory::No);
}

} // namespace pimbella
