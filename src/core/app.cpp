/*
 * Ties the engine and the services together for one run, and handles what must happen around each
 * change of scene and at the end.
 */
#include "core/app.hpp"

#include "core/libs/tablehelper.hpp"

namespace pimbella {

// The parameter hides the member and is empty after the move, so the engine has to read
// this->settings, which is declared and therefore built before it.
App::App(AppSettings settings) : settings(std::move(settings)), engine(this->settings.engine) {}

App::~App() {
    // Scenes use the services and the activities' state; a later state may use an earlier one.
    engine.shutDown();
    // Newest first: the state is erased from the map before its key leaves the list.
    for (; !runStateOrder.empty(); runStateOrder.pop_back()) runStates.erase(runStateOrder.back());
}

void App::gotoScene(const std::string& name, const SceneOptions& options, AddToHistory addToHistory) {
    for (; !trackedSpineObjects.empty(); trackedSpineObjects.pop_back()) trackedSpineObjects.back().remove();
    if (!engine.scenes.gotoScene(name, options) || !gBackButton) return;

    if (addToHistory == AddToHistory::Yes) gBackButton->addHistory(name, options);
    // The bars come forward after the button, so they cover the part of it that is tucked under
    // them.
    gBackButton->toFront();
    if (gRect1) gRect1->toFront();
    if (gRect2) gRect2->toFront();
}

std::string App::getCurrentSceneName() const {
    return engine.scenes.overlayName().value_or(engine.scenes.currentName());
}

void App::analyticsLog(std::string_view name, const Json& params) {
    engine.log.print("[ANALYTICS LOG] - Try to register event\t{}\t{}", name, tostring(params));
    if (!engine.analytics.started() || !gConfig.pAnalyticsEnabled)
        return engine.log.write("[ANALYTICS LOG] - Not initialized");
    engine.analytics.logEvent(name, params);
}

} // namespace pimbella
