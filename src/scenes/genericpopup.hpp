#pragma once

#include "core/appscene.hpp"
#include "core/genericpopupparams.hpp"

namespace pimbella {

class SceneLayer;

/// The overlay that asks a yes/no question, or shows a message with a single button.
class GenericPopup : public AppScene {
public:
    GenericPopup(App& app, const SceneSetup& setup);

private:
    void willHide() override;

    DisplayObject* wireButton(const SceneLayer& layer, const std::string& id, bool answer);
    void onAnswer(bool yes);

    GenericPopupParams params;
    int audioChannel = 0;
    bool answered = false;
};

} // namespace pimbella
