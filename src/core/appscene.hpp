#pragma once

#include "core/app.hpp"

namespace pimbella {

/// The base of the app's screens and overlays, with what nearly all of them need at hand.
class AppScene : public Scene {
public:
    AppScene(App& app, const SceneSetup& setup)
        : Scene(setup), app(app), engine(app.engine), centre(engine.screen.centre()) {}

protected:
    void showBackButton(bool shown) const {
        if (app.gBackButton) app.gBackButton->visible = shown;
    }

    /// A screen with texts calls this first, so that it follows a change of language.
    void useChosenLanguage() const { app._.setLanguage(app.gConfig.getLanguage()); }

    /// A picture of the design area's size, centred on the screen.
    Image& addBackground(const FileRef& file) const { return view.addImage(file, kDesignArea, centre); }

    /// Covers the screen and swallows every touch and tap, for a popup.
    Rect& addBackdrop(Color color = kBlack.withAlpha(0.8F)) const {
        Rect& backdrop = view.addRect(engine.screen.size(), centre, color);
        backdrop.swallowInput();
        return backdrop;
    }

    App& app;
    Engine& engine;
    const Vec2 centre;
};

/// A screen that discards all hidden scenes when it is about to show, so that every visit builds them afresh.
class SoleScene : public AppScene {
public:
    using AppScene::AppScene;

protected:
    void willShow(const SceneParams& /*params*/) override { engine.scenes.removeHidden(); }
};

} // namespace pimbella
