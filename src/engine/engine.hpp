#pragma once

#include "engine/audio/audio.hpp"
#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/display/image.hpp"
#include "engine/display/screen.hpp"
#include "engine/display/shapes.hpp"
#include "engine/display/text.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/platform/analytics.hpp"
#include "engine/platform/device.hpp"
#include "engine/prepare/preparation.hpp"
#include "engine/render/textures.hpp"
#include "engine/scene/scenemanager.hpp"
#include "engine/skeleton/skeletons.hpp"
#include "engine/storage/files.hpp"

namespace engine {

/// Everything that the engine takes from outside. The same settings and input give the same run.
struct EngineSettings {
    std::string title;
    Size window{1334, 750};  ///< In pixels.
    Size content{1334, 750}; ///< In content units.
    bool offScreen = true;   ///< No display and no sound device.
    bool fullRedraw = false; ///< Draw every frame whole, not only what changed.
    std::string resources;
    std::string documents;
    DeviceSettings device;
    std::uint64_t seed = 1;
    /// Threads that decode pictures ahead. With none, whatever is prepared is decoded when it is first needed.
    int preparationThreads = kAutomatic;
    static constexpr int kAutomatic = -1;
};

/// The engine's parts, in the order they are built, and the step that moves them all.
class Engine {
public:
    explicit Engine(const EngineSettings& settings);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Runs 1/30 s: timers, tweens, the tilt reading, physics, sound completions and per-frame work, in this order.
    void step();

    /// Tells the app that it may be about to be closed.
    void suspend() { onSuspend.emit(); }

    /// Discards every scene and display object. Whoever owns things that scenes use calls this before they go.
    void shutDown();

    /// Keeps something alive until the end of the frame, for when one of its own callbacks may be running.
    void freeAfterFrame(std::shared_ptr<void> thing) { leaving_.push_back(std::move(thing)); }

    Log log;
    Clock clock;
    Tweens tweens{clock};
    Random random;
    Physics physics;
    Device device;
    Files files;
    Analytics analytics{files, device};
    Textures textures;
    Skeletons skeletons{files, textures};
    Fonts fonts{files};
    Group stage{*this};
    Screen screen;
    Audio audio; ///< After the screen: with no display, nothing else should be tried or reported.
    Preparation preparation{textures, skeletons, audio, fonts, screen};
    Input input{clock, stage};
    SceneManager scenes{*this};

    Signal<> onSuspend;
    Signal<Size> onResize; ///< With the window's new size in pixels.

private:
    void freeLeaving();

    std::vector<std::shared_ptr<void>> leaving_;
};

} // namespace engine
