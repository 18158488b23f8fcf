/*
 * Creates the app and brings its services up, in an order that later steps rely on. The window's
 * size settles the content area before the App exists, because its settings are constant
 * afterwards. Scene names, configuration, language, sound and progress follow, then the back
 * button and side bars, and the first scene comes last.
 */
#include "app/startup.hpp"

#include "app/config.hpp"
#include "app/scenetable.hpp"

namespace pimbella {

namespace {

// The back button tucks this far under the right edge and stands this far below the top one.
constexpr float kBackButtonInset = 10;

void coreInit(App& app) {
    app.engine.device.keepScreenAwake();
    app.engine.device.hideStatusBar();
    // These two draws move the random sequence on, so removing one would change what a given seed
    // produces later.
    app.engine.random.next();
    app.engine.random.next();
    app.engine.fonts.loadTable("resource/fonts/fonts.json");
    defineScenes(app);
    defineGameModules(app);
}

void startSound(SoundManager& sounds) {
    sounds.init();
    sounds.preload("maintheme", "resource/common/sound/music/maintheme.mp3", Permanent::Yes);
    sounds.preload("endgame", "resource/common/sound/music/splash.mp3", Permanent::Yes);
    sounds.preload("tap", kTapSound, Permanent::Yes);
}

void addFrame(App& app) {
    Group& stage = app.engine.stage;
    const Size screen = app.engine.screen.size();
    const float bar = app.gWideScreenCorrection;
    // With bars of 30 on a screen 1334 wide, the button goes to x = 1314, which is 10 past the
    // right bar's inner edge at 1304.
    app.gBackButton = stage.add<BackButton>(app, Vec2{screen.width - bar + kBackButtonInset, kBackButtonInset});
    // The bar handles then stay empty, which gotoScene checks for.
    if (bar <= 0) return;
    app.gRect1 = stage.addRect({bar, screen.height}, {bar / 2, screen.height / 2}, kBlack);
    app.gRect2 = stage.addRect({bar, screen.height}, {screen.width - bar / 2, screen.height / 2}, kBlack);
}

void appInit(App& app) {
    app.navigation.install();
    app.gConfig.pDebugMode = app.settings.debug;
    app.gConfig.init();
    if (app.gConfig.pAnalyticsEnabled) app.engine.analytics.start();

    app._.setLanguage(app.gConfig.getLanguage());
    app._.init();
    app._.fontSubstitution(app.engine.fonts, {{"ru", "Thunderhouse", "BebasNeueBold"}});

    startSound(app.gSoundManager);
    app.gProgressManager.load();
    // Comes this late so that messages from the steps above are still printed without debug mode.
    if (!app.gConfig.pDebugMode) app.engine.log.setPrinting(false);
    addFrame(app);
}

std::string firstScene(const App& app) {
    const auto& developer = app.settings.developerDeviceId;
    const bool skipSplashes = developer && *developer == app.engine.device.id();
    // A start scene from the settings wins even on the developer's device.
    return app.settings.startScene.value_or(skipSplashes ? scene::kMainMenu : scene::kOrnSplash);
}

} // namespace

std::unique_ptr<App> createApp(AppSettings settings) {
    settings.engine.title = kAppName;
    // A 1334 by 750 window gets a content area of the same size, while 2048 by 1536 gets 1280 by
    // 960.
    settings.engine.content = contentAreaFor(settings.engine.window);
    return std::make_unique<App>(std::move(settings));
}

void startUp(App& app) {
    coreInit(app);
    appInit(app);
    app.gCountryInfoManager.load(app.engine.files);
    app.gSelectedCountry = "spain";
    // The back button must exist by now, or gotoScene would leave the first scene out of its
    // history.
    app.gotoScene(firstScene(app));
}

} // namespace pimbella
