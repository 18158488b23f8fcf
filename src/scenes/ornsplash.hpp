#pragma once

#include "core/appscene.hpp"

namespace pimbella {

class SceneLayer;

/// The maker's logo, with its jingle. Nothing the child does changes it.
class OrnSplash : public SoleScene {
public:
    OrnSplash(App& app, const SceneSetup& setup);

private:
    void didShow() override;
    void cheer();

    SceneLayer& layer;
    SoundRef jingle;
};

} // namespace pimbella
