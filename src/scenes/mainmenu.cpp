/*
 * Runs the hub from one table of activities: the constructor wires a button for each row,
 * didShow() sets them pulsing, and playGame() logs the choice and loads its scene. The flag
 * buttonsActive is shared by all the buttons. It is off until the screen is shown, and the first
 * release turns it off again, so one visit starts one activity.
 */
#include "scenes/mainmenu.hpp"

#include "core/booksystem/scenelayer.hpp"
#include "core/libs/navigationbuttons/optionsmenu.hpp"
#include "core/libs/navigationbuttons/relays.hpp"
#include "core/libs/pressable.hpp"
#include "engine/storage/json.hpp"

namespace pimbella {

struct ActivityButton {
    const char* item; ///< Its glow is the item of this name followed by "back".
    const char* pScene;
    const char* pGameId;
    float pScaleFactor;
};

namespace {

// The button callbacks keep references to these rows, so the table must outlive the menu, as a
// constant at namespace level does.
constexpr ActivityButton kActivities[] = {
    {"happycookingbutton", scene::kKitchen, "happycooking", 1.02F},
    {"dressupbutton", scene::kDressingRoom, "dressingroom", 1.03F},
    {"geographybutton", scene::kWorldMap, "worldmap", 1.03F},
    {"animalreservebutton", scene::kSelectReserve, "animalreserve", 1.03F},
    {"diarybutton", scene::kAlbum, "stickers", 1.06F},
};

constexpr Millis kPulseTime = 2000ms;

DisplayObject* glowOf(const SceneLayer& layer, const ActivityButton& activity) {
    // For "diarybutton" this is "diarybuttonback". The result is null if the layout has no such
    // item, which callers check.
    return layer.object(std::string(activity.item) + "back");
}

std::vector<OptionsMenuItem> optionsFor(App& app) {
    return {{"languagebutton"}, {"musicon"}, {"copyright", [&app] { app.gotoScene(scene::kCopyright); }}};
}

} // namespace

MainMenu::MainMenu(App& app, const SceneSetup& setup)
    : SoleScene(app, setup),
      layer(SceneLayer::buildFromFile(app, view, "resource/mainmenu/mainmenu.xml", {"resource/mainmenu/"})),
      optionsMenu(layer.add<OptionsMenu>(app, optionsFor(app))) {
    for (const ActivityButton& activity : kActivities) wire(activity);

    // Where the back button sits on other screens.
    fromDeviceRight(optionsMenu, -10);
    fromDeviceTop(optionsMenu, 10);
    // Invisible until activateButtons() fades it in, like the glows in wire().
    optionsMenu.alpha = 0;

    showBackButton(false);
    app.gSoundManager.playMusic("maintheme", kForever);
    app.gSoundManager.setVoiceOffVolume(1);
}

void MainMenu::wire(const ActivityButton& activity) {
    if (DisplayObject* glow = glowOf(layer, activity)) glow->alpha = 0;
    DisplayObject* button = layer.object(activity.item);
    if (button == nullptr) return;
    // The flag drops at the release, not when the action runs 300 ms later. In that gap a second
    // button could otherwise be pressed and start another activity.
    makePressable(*button, app.gSoundManager,
                  {.squash = {0.9F, 0.9F},
                   .actionDelay = 300ms,
                   .enabled = [this] { return buttonsActive; },
                   .onRelease = [this] { buttonsActive = false; },
                   .action = [this, &activity] { playGame(activity); }});
}

void MainMenu::didShow() {
    activateButtons();
    // The instruction is spoken once; the flag lives in the app, so it outlasts this menu.
    if (app.gSoundInstructions.mainmenu) return;
    app.gSoundManager.directPlayVoiceOff("mainmenu.mp3");
    app.gSoundInstructions.mainmenu = true;
}

void MainMenu::willHide() {
    // Keeps an unfinished instruction from running on into the next scene.
    app.gSoundManager.stopVoiceOff();
}

void MainMenu::activateButtons() {
    for (const ActivityButton& activity : kActivities) {
        if (DisplayObject* glow = glowOf(layer, activity)) {
            // Glow and button share one pulse time, so they swell and shrink together.
            glow->tween({.alpha = 1, .time = kPulseTime, .ease = thereAndBack, .iterations = kForever});
        }
        if (DisplayObject* button = layer.object(activity.item)) {
            button->tween(
                {.scale = activity.pScaleFactor, .time = kPulseTime, .ease = thereAndBack, .iterations = kForever});
        }
    }
    optionsMenu.tween({.alpha = 1, .time = 200ms});
    // From here on wire()'s buttons accept presses.
    buttonsActive = true;
}

void MainMenu::playGame(const ActivityButton& activity) {
    app.analyticsLog("game_start", {{"game_id", activity.pGameId}});
    gotoSceneLoading(app, activity.pScene);
}

} // namespace pimbella
