#pragma once

#include "core/appscene.hpp"

namespace pimbella {

class SceneLayer;
struct ActivityButton;

/// The hub: a button for each of the five activities, and the options.
class MainMenu : public SoleScene {
public:
    MainMenu(App& app, const SceneSetup& setup);

private:
    void didShow() override;
    void willHide() override;

    void wire(const ActivityButton& activity);
    void activateButtons();
    void playGame(const ActivityButton& activity);

    SceneLayer& layer;
    DisplayObject& optionsMenu;
    bool buttonsActive = false;
};

} // namespace pimbella
