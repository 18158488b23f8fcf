/*
 * Plays a jingle over a splash layout, swaps two dragon pictures with a crowd sound after 1.5
 * seconds, and moves on after 3.5. Both times count from `didShow`, and the timers belong to
 * `untilHidden`.
 */
#include "scenes/ornsplash.hpp"

#include "scenes/splashlayout.hpp"

namespace pimbella {

namespace {
constexpr Millis kCheerAt = 1500ms;
constexpr Millis kLeaveAt = 3500ms;
} // namespace

OrnSplash::OrnSplash(App& app, const SceneSetup& setup)
    : SoleScene(app, setup), layer(buildSplashLayout(app, view, "resource/splash/ornsplash.xml")),
      jingle(engine.audio.load("resource/common/sound/brindlewick.mp3")) {
    showBackButton(false);
}

void OrnSplash::didShow() {
    engine.audio.play(jingle);
    untilHidden.after(kCheerAt, [this] { cheer(); });
    untilHidden.after(kLeaveAt, [this] { app.gotoScene(scene::kLicenseSplash); });
}

void OrnSplash::cheer() {
    // An unreadable layout gives an empty layer, so either dragon may be missing.
    if (DisplayObject* resting = layer.object("dragon1")) resting->visible = false;
    if (DisplayObject* cheering = layer.object("dragon2")) cheering->visible = true;
    engine.audio.play(kCrowdSound);
}

} // namespace pimbella
