/*
 * Brings the title screen's layout to life: buttons, drifting clouds, a turning globe and a
 * pulsing sun. Items are looked up by name, and one that the layout lacks just loses its
 * behaviour. The main menu is reached by a tap on the background or by the moveOn timer, which
 * starts once the screen is shown and stops when the privacy link is used.
 */
#include "scenes/licensesplash.hpp"

#include "core/booksystem/sceneitems/elasticbutton.hpp"
#include "core/libs/navigationbuttons/chooselanguage.hpp"
#include "core/parentalgate/parentalgate.hpp"
#include "scenes/splashlayout.hpp"

#include <cctype>

namespace pimbella {

namespace {

constexpr Millis kShowTime = 8000ms;
constexpr float kCloudExitX = -100;
constexpr float kCloudEntryX = 1450;

std::string fileAddress(std::string_view path) {
    std::string address = "file://";
    // Bytes other than letters, digits and the four marks below become % and two hex digits: a
    // space turns into %20, and a UTF-8 é into %C3%A9. The slash stays, as it separates folders.
    // The bytes are unsigned because std::isalnum does not accept negative values.
    for (const unsigned char c : path) {
        const bool plain =
            std::isalnum(c) != 0 || std::string_view("/._-").find(static_cast<char>(c)) != std::string_view::npos;
        address += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return address;
}

std::string privacyPolicyAddress(const App& app) {
    // An address from the settings comes before the page among the app's own files.
    return app.settings.privacyPolicy.value_or(
        fileAddress(app.engine.files.pathOf("resource/privacy-policy/index.html").value_or("")));
}

} // namespace

LicenseSplash::LicenseSplash(App& app, const SceneSetup& setup)
    : SoleScene(app, setup), layer(buildSplashLayout(app, view, "resource/splash/licensesplash/licensesplash.xml")) {
    if (auto* button = layer.getItemById<ElasticButtonItem>("languagebutton")) {
        button->setCallback([this] {
            engine.scenes.showOverlay(scene::kChooseLanguage,
                                      {kSceneFade, ChooseLanguageParams{scene::kLicenseSplash}});
        });
    }
    if (DisplayObject* background = layer.object("background")) {
        background->whenTapped([&app] { app.gotoScene(scene::kMainMenu); });
    }
    wirePrivacyPolicy();
    for (const char* id : {"cloud1", "cloud2", "cloud3", "cloud4"}) {
        if (DisplayObject* cloud = layer.object(id)) drift(*cloud);
    }
    app.gSoundManager.playMusic("endgame", kForever);
    showBackButton(false);
}

void LicenseSplash::wirePrivacyPolicy() {
    auto* link = layer.getItemById<ElasticButtonItem>("privacypolicy");
    if (link == nullptr) return;
    // Hides the link only; the wiring below is the same on every platform.
    link->pDisplayGroup->visible = app.gConfig.pPlatform != "OEM";

    ParentalGate* gate = ParentalGate::create(app, layer);
    link->setCallback([this, gate] {
        // Otherwise the screen could change while a parent is at the gate. The countdown starts
        // again only in didShow(); until then a tap on the background still leads on.
        moveOn.cancel();
        if (gate != nullptr) gate->show([this] { engine.device.openAddress(privacyPolicyAddress(app)); });
    });
}

void LicenseSplash::drift(DisplayObject& cloud) {
    // Converted before dividing, as whole numbers would give 0. A draw of 3 makes 0.75 units a
    // frame, so the 1550 units from entry to exit take about 2067 frames.
    const float speed = static_cast<float>(engine.random.between(1, 3)) / 4;
    untilHidden.everyFrame([&cloud, speed] {
        cloud.x -= speed;
        if (cloud.x < kCloudExitX) cloud.x = kCloudEntryX;
    });
}

void LicenseSplash::willShow(const SceneParams& params) {
    SoleScene::willShow(params);
    // A hundred turns in 9000 s, or 90 s a turn: long enough to need no repeat.
    if (DisplayObject* globe = layer.object("worldglobe")) globe->tween({.rotation = -36000, .time = 9000s});
    if (DisplayObject* sun = layer.object("sun")) {
        sun->tween({.scale = 1.1F, .time = 3000ms, .ease = thereAndBack, .iterations = kForever});
    }
}

void LicenseSplash::didShow() {
    app.gSoundManager.directPlayVoiceOff("intro.mp3");
    // Counted from when the screen is fully shown, not from its creation.
    moveOn.restart(kShowTime, [this] { app.gotoScene(scene::kMainMenu); });
}

} // namespace pimbella
