#pragma once

#include "core/appscene.hpp"

namespace pimbella {

struct ChooseLanguageParams {
    std::string scene = scene::kMainMenu; ///< The screen to rebuild in the new language.
};

/// The overlay with one button for each language.
class ChooseLanguage : public AppScene {
public:
    ChooseLanguage(App& app, const SceneSetup& setup);

private:
    void addButton(const std::string& code, Vec2 at);
    void changeLanguage(DisplayObject& button, const std::string& code);

    std::string target;
};

} // namespace pimbella
