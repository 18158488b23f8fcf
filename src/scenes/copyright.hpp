#pragma once

#include "core/appscene.hpp"

namespace pimbella {

/// The credits, as one picture. The back button leaves it by the history.
class Copyright : public SoleScene {
public:
    Copyright(App& app, const SceneSetup& setup) : SoleScene(app, setup) {
        addBackground("resource/copyrightscreen/background.jpg");
        showBackButton(true);
    }
};

} // namespace pimbella
