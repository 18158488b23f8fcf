#pragma once

#include "core/appscene.hpp"

// A relay is a pass-through scene between two screens, so that the one being left is gone before the next is built.
namespace pimbella {

struct RelaySceneParams {
    std::optional<std::string> scene;
    SceneParams params; ///< Handed on to that scene.
};

/// Opens a screen by way of its loading picture.
void gotoSceneLoading(App& app, const std::string& name, SceneParams params = {});

/// Shows a picture that suits the target, then enters it.
class Loading : public SoleScene {
public:
    Loading(App& app, const SceneSetup& setup);

private:
    void didShow() override;

    RelaySceneParams target;
};

/// Rebuilds a screen, by default the main menu, after a change of language.
class LanguageReload : public SoleScene {
public:
    LanguageReload(App& app, const SceneSetup& setup);

private:
    void willShow(const SceneParams& params) override;
    void didShow() override;

    std::string target;
};

/// Rebuilds a screen with its params, unseen by the history.
class ReloadScene : public SoleScene {
public:
    ReloadScene(App& app, const SceneSetup& setup);

private:
    void didShow() override;

    RelaySceneParams target;
};

} // namespace pimbella
