#pragma once

#include "core/appscene.hpp"
#include "drive/driver.hpp"
#include "engine/storage/json.hpp"

namespace pimbella {

/// A small scene that shows one of everything the driver reports: a button, and a ball that follows a finger.
class Playpen : public AppScene {
public:
    static constexpr const char* kName = "playpen";

    Playpen(App& app, const SceneSetup& setup) : AppScene(app, setup) {
        showBackButton(false);
        Group& item = view.addGroup({200, 100});
        item.name = "button";
        item.alpha = 0.5F;
        item.addRect({40, 20}, {}, {1, 0, 0}).alpha = 0.5F;
        item.addRect({40, 20}).visible = false;
        item.whenTapped([this] { press(); });

        Circle& ball = view.addCircle(50, {600, 400});
        ball.onTouch([&ball](const Touch& touch) {
            if (touch.began()) ball.takeFocus(touch);
            if (touch.moved() && ball.hasFocus(touch)) ball.moveTo(touch.position);
            return true;
        });
    }

private:
    void press() {
        engine.analytics.logEvent("pressed", {{"roll", engine.random.between(1, 1'000'000)}});
        engine.device.openAddress("https://example.org/");
        view.addImage("absent.png", {10, 10});
    }
};

/// The app with no content but the playpen.
struct PlaypenDriver : private TemporaryDirectory, Driver {
    explicit PlaypenDriver(std::uint64_t seed = 1) : Driver({.resources = path(), .seed = seed}) {
        app().defineScene<Playpen>(Playpen::kName);
        gotoScene(Playpen::kName);
        takeLog();
    }
};

} // namespace pimbella
