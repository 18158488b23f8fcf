#pragma once

#include "core/appscene.hpp"

namespace pimbella {

class SceneLayer;

/// The title screen. It moves on by itself or at a tap, and offers the languages and, behind the parental gate, the
/// privacy policy.
class LicenseSplash : public SoleScene {
public:
    LicenseSplash(App& app, const SceneSetup& setup);

private:
    void willShow(const SceneParams& params) override;
    void didShow() override;

    void wirePrivacyPolicy();
    void drift(DisplayObject& cloud);

    SceneLayer& layer;
    Timer moveOn{untilHidden};
};

} // namespace pimbella
